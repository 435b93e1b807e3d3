// Collision-shape lists: whatever the cache keeps, Box2D takes on a body and steps without tripping.
#include <box2d/box2d.h>

#include "FuzzTarget.h"
#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "platform/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratchFile(data, size, "shapes.plist");
    GB2ShapeCache cache;
    cache.addShapesWithFile(file.string(), 1, 1);
    // The same bytes are parsed a second time to learn the body names, which are then used to ask
    // the cache what it kept.
    const auto list = eng::PlistReader::parse(fuzz::text(data, size));
    if (!list) return 0;
    b2World world(b2Vec2(0, -10));
    for (const auto& [name, body] : (*list)["bodies"].asDict()) {
        // A listed body that the cache did not keep is a refusal, not a fault, so it gets no
        // fixtures.
        if (!cache.findBody(name)) continue;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        cache.addFixturesToBody(world.CreateBody(&def), name);
        cache.anchorPointForShape(name);
    }
    // Stepping makes Box2D work with the fixtures' mass and contacts, beyond merely accepting
    // them.
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60, 8, 3);
    return 0;
}
