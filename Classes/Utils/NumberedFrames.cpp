/*
 * Builds a frame animation by joining prefix, number and suffix into file names: "walk", 1 to 3
 * and ".png" give walk1.png, walk2.png and walk3.png, while a first above last adds no frames.
 */
#include "Utils/NumberedFrames.h"

#include "Utils/UiHelper.h"
#include "sprite/Animation.h"

eng::Animation* NumberedFrames::animation(const std::string& prefix, int first, int last, const std::string& suffix,
                                          float delay, unsigned loops) {
    eng::Animation* frames = eng::Animation::create();
    for (int k = first; k <= last; ++k) frames->addSpriteFrameWithFile(prefix + convertIntToString(k) + suffix);
    frames->setDelayPerUnit(delay);
    frames->setLoops(loops);
    return frames;
}
