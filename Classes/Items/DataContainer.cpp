/*
 * Fills the princess and rider tables once and afterwards changes only the riders' availability
 * flags. Lookups by index go through row, which checks the range and logs a miss, and lookups by
 * name go through rowNamed, which misses silently. Row order is part of the contract: princesses
 * fill rows 0 to 3 and the animals follow from row 4.
 */
#include "Items/DataContainer.h"

#include <utility>

#include "base/Log.h"

namespace {
constexpr int kPrincessCount = 4;
const char* const kAnimals[] = {"dog", "dolphin", "fish", "shark", "whale"};
}  // namespace

DataContainer::DataContainer() {
    // Princess n lands in row n - 1, the offset that callers counting from 1 rely on.
    for (int i = 1; i <= kPrincessCount; ++i) {
        std::string name = "model_" + std::to_string(i);
        persons.push_back({name});
        coastModels.push_back({name, "ui/publish/" + name + ".png", "11gold_coast/" + name + ".png"});
    }
    for (const char* animal : kAnimals) {
        std::string name = animal;
        coastModels.push_back({name, "11gold_coast/ui/" + name + ".png", "11gold_coast/model_" + name + ".png"});
    }
}

void DataContainer::selectCoastModel(int index) {
    CoastModel* chosen = row(index, "selectCoastModel");
    // Checked before the flags are cleared, so a bad index leaves the current choice as it was.
    if (!chosen) return;
    for (int i = 0; i < kPrincessCount; ++i) coastModels[i].selected = false;
    chosen->selected = true;
}

// Unlike the overload by index, this clears no other row, and an unknown name changes nothing.
void DataContainer::selectCoastModel(const std::string& name) {
    int index = getIndexByNameinModel(name);
    if (index >= 0) coastModels[index].selected = true;
}

void DataContainer::rescuseModel(int index) {
    if (CoastModel* rescued = row(index, "rescuseModel")) rescued->selected = true;
}

bool DataContainer::isCoastSelectedByname(const std::string& name) const {
    const CoastModel* model = rowNamed(name);
    return model && model->selected;
}

int DataContainer::getIndexByNameinModel(std::string name) const {
    const CoastModel* model = rowNamed(name);
    // The row's distance from the start of the vector is its index; "dog" gives 4.
    return model ? static_cast<int>(model - coastModels.data()) : -1;
}

std::string DataContainer::getCoastModelName(int index) const {
    const CoastModel* model = row(index, "getCoastModelName");
    return model ? model->name : std::string();
}

std::string DataContainer::getCoastModelImageName(int index) const {
    const CoastModel* model = row(index, "getCoastModelImageName");
    return model ? model->image : std::string();
}

std::string DataContainer::getCoastModelIconImage(int index) const {
    const CoastModel* model = row(index, "getCoastModelIconImage");
    return model ? model->iconImage : std::string();
}

CoastModel* DataContainer::row(int index, const char* operation) {
    // Casting the const away is allowed because this overload runs only on a non-const object. It
    // keeps the range check in one place.
    return const_cast<CoastModel*>(std::as_const(*this).row(index, operation));
}

const CoastModel* DataContainer::row(int index, const char* operation) const {
    if (index >= 0 && index < static_cast<int>(coastModels.size())) return &coastModels[index];
    eng::log("DataContainer::%s: no rider at index %d", operation, index);
    return nullptr;
}

const CoastModel* DataContainer::rowNamed(const std::string& name) const {
    for (const CoastModel& model : coastModels)
        if (model.name == name) return &model;
    return nullptr;
}
