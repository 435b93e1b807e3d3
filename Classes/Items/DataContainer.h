#pragma once

#include <string>
#include <vector>

#include "Items/CoastModel.h"
#include "Items/Person.h"
#include "Items/SingleTon.h"

// The fixed princess and rider tables and which riders are available, for one run of the app.
class DataContainer : public SingleTon<DataContainer> {
public:
    DataContainer();

    std::vector<Person> getAllPerson() const { return persons; }
    std::vector<CoastModel> getAllModels() const { return coastModels; }

    // Makes row `index` the only available princess row; the animals keep their state.
    void selectCoastModel(int index);
    void selectCoastModel(const std::string& name);
    void rescuseModel(int index);

    bool isCoastSelectedByname(const std::string& name) const;
    // -1 when no row has that name.
    int getIndexByNameinModel(std::string name) const;
    // An index outside the table is logged and gives "".
    std::string getCoastModelName(int index) const;
    std::string getCoastModelImageName(int index) const;
    std::string getCoastModelIconImage(int index) const;

private:
    // Null (and a log line naming the operation) for an index outside the table.
    CoastModel* row(int index, const char* operation);
    const CoastModel* row(int index, const char* operation) const;
    const CoastModel* rowNamed(const std::string& name) const;

    std::vector<Person> persons;
    std::vector<CoastModel> coastModels;
};
