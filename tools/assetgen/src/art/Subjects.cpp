/*
 * Turns the shape name of a manifest line into the function that draws it, by searching the
 * subject tables of the separate art groups.
 */
#include "art/Subject.h"

#include <vector>

#include "art/AnimalArt.h"
#include "art/BalloonArt.h"
#include "art/CandyArt.h"
#include "art/CandyTableArt.h"
#include "art/CarArt.h"
#include "art/ConveyorArt.h"
#include "art/CleaningArt.h"
#include "art/FishArt.h"
#include "art/FoodArt.h"
#include "art/IngredientArt.h"
#include "art/KitchenArt.h"
#include "art/MapArt.h"
#include "art/MazeArt.h"
#include "art/PeopleArt.h"
#include "art/SceneArt.h"
#include "art/SeaThingsArt.h"
#include "art/ShellArt.h"
#include "art/SurfingArt.h"
#include "art/UiArt.h"

namespace assetgen {

// The list of groups is built on the first call and kept for later ones. A new group has to be
// added here, or its names are not found.
SubjectDraw findSubject(std::string_view name) {
    // Each group of pictures keeps its subjects in a file of its own under art/ and is listed here.
    static const std::vector<std::span<const Subject>> groups{
        animalSubjects(),
        balloonSubjects(),
        candySubjects(),
        candyTableSubjects(),
        carSubjects(),
        conveyorSubjects(),
        cleaningSubjects(),
        fishSubjects(),
        foodSubjects(),
        ingredientSubjects(),
        kitchenSubjects(),
        mapSubjects(),
        peopleSubjects(),
        sceneSubjects(),
        seaThingsSubjects(),
        shellSubjects(),
        surfingSubjects(),
        uiSubjects(),
        mazeSubjects(),
    };
    // Names must match exactly, including case. If two groups share a name, the one listed first
    // wins.
    for (const auto& group : groups)
        for (const Subject& s : group)
            if (s.name == name) return s.draw;
    return nullptr;
}

}  // namespace assetgen
