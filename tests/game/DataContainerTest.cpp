/*
 * Checks the table of riders and princesses, and how choices and rescues mark riders as available.
 * Most tests build a DataContainer of their own, change it by index or name and compare the flags
 * of the whole table, so a change to a wrong row shows up too. The last test puts a GameController
 * over the same container and follows both through a series of steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "kit/CapturedLog.h"

namespace {

// Gives the flags in table order, so position i of the result is row i.
std::vector<bool> availability(const DataContainer& data) {
    std::vector<bool> flags;
    for (const CoastModel& model : data.getAllModels()) flags.push_back(model.selected);
    return flags;
}

TEST(DataContainer, StartsWithFourPrincessesAndNoAvailableRider) {
    DataContainer data;
    std::vector<std::string> names;
    for (const Person& person : data.getAllPerson()) names.push_back(person.name);
    EXPECT_EQ(names, (std::vector<std::string>{"model_1", "model_2", "model_3", "model_4"}));
    EXPECT_EQ(availability(data), std::vector<bool>(9, false));
}

// Rows count from 0 while the model pictures count from 1, so row 2 holds model_3. Rows 5 and 8
// check that the animals after the four princesses keep their own names and paths.
TEST(DataContainer, RowsHoldTheirPictures) {
    DataContainer data;
    EXPECT_EQ(data.getCoastModelImageName(2), "11gold_coast/model_3.png");
    EXPECT_EQ(data.getCoastModelIconImage(2), "ui/publish/model_3.png");
    EXPECT_EQ(data.getCoastModelName(5), "dolphin");
    EXPECT_EQ(data.getCoastModelImageName(8), "11gold_coast/model_whale.png");
    EXPECT_EQ(data.getCoastModelIconImage(8), "11gold_coast/ui/whale.png");
}

TEST(DataContainer, LookupsByNameAreExact) {
    DataContainer data;
    // One row is made available first, so that the lookup by name has a true answer to find beside
    // the false ones. Case matters: fish is row 6, but FISH gives -1 and false.
    data.rescuseModel(6);
    struct Case {
        std::string name;
        int index;
        bool selected;
    };
    const Case cases[] = {{"model_1", 0, false}, {"whale", 8, false}, {"fish", 6, true},
                          {"FISH", -1, false},   {"unicorn", -1, false}, {"", -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(data.getIndexByNameinModel(c.name), c.index) << c.name;
        EXPECT_EQ(data.isCoastSelectedByname(c.name), c.selected) << c.name;
    }
}

// The lists are changed and the container is asked again: edits to a returned list must not reach
// the table.
TEST(DataContainer, ReturnedListsAreCopies) {
    DataContainer data;
    std::vector<CoastModel> models = data.getAllModels();
    models[0].selected = true;
    models[0].name = "changed";
    std::vector<Person> persons = data.getAllPerson();
    persons[1].name = "changed";
    EXPECT_EQ(data.getCoastModelName(0), "model_1");
    EXPECT_FALSE(data.isCoastSelectedByname("model_1"));
    EXPECT_EQ(data.getAllPerson()[1].name, "model_2");
}

TEST(DataContainer, SelectingByNameAddsThatRowOnly) {
    DataContainer data;
    data.selectCoastModel(0);
    data.selectCoastModel(std::string("shark"));
    data.selectCoastModel(std::string("nobody"));
    // Rows 0 and 7 are set, the second through its name. The name nobody matches no row and leaves
    // the flags alone.
    EXPECT_EQ(availability(data), (std::vector<bool>{true, false, false, false, false, false, false, true, false}));
}

TEST(DataContainer, IndexOutsideTheTableIsLoggedAndIgnored) {
    DataContainer data;
    // A valid choice made beforehand shows that the refused calls below neither clear nor move it.
    data.selectCoastModel(1);
    kit::CapturedLog log;
    // Rows run from 0 to 8, so -1 and 9 are the nearest values outside on either side.
    for (int index : {-1, 9, 1000}) {
        data.selectCoastModel(index);
        data.rescuseModel(index);
        EXPECT_EQ(data.getCoastModelName(index), "");
        EXPECT_EQ(data.getCoastModelImageName(index), "");
        EXPECT_EQ(data.getCoastModelIconImage(index), "");
    }
    // Three indexes times five calls, with one message each, give 15.
    EXPECT_EQ(log.count("no rider at index"), 15);
    EXPECT_EQ(availability(data), (std::vector<bool>{false, true, false, false, false, false, false, false, false}));
}

// Choices made through the controller, as the princess choice and the surfing run make them.
TEST(DataContainer, ChoicesAndRescuesCombine) {
    // One action and the state expected after it. The argument is a princess number from 1 when
    // choosing, but a row from 0 when rescuing.
    struct Step {
        enum { Choose, Rescue } kind;
        int argument;
        std::vector<bool> available;
        int coastModel;
        int princess;
    };
    // Choosing princess 3 sets row 3 - 1 = 2. Rescuing row 6 adds to that and leaves the choice
    // alone. Choosing princess 1 then clears row 2 and sets row 0, while the rescued row 6 stays
    // available.
    const std::vector<Step> steps = {
        {Step::Choose, 3, {false, false, true, false, false, false, false, false, false}, 2, 3},
        {Step::Rescue, 6, {false, false, true, false, false, false, true, false, false}, 2, 3},
        {Step::Choose, 1, {true, false, false, false, false, false, true, false, false}, 0, 1},
    };
    DataContainer data;
    // The controller is given the container that the rescues below change directly, so both kinds
    // of step meet in one table.
    GameController controller(data, false, 1);
    for (const Step& step : steps) {
        if (step.kind == Step::Choose) controller.setSelectModel(step.argument);
        else data.rescuseModel(step.argument);
        EXPECT_EQ(availability(data), step.available) << "after step with " << step.argument;
        EXPECT_EQ(controller.getCoastModel(), step.coastModel);
        EXPECT_EQ(controller.getSelectModel(), step.princess);
    }
}

}  // namespace
