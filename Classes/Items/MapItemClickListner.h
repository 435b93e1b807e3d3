#pragma once

class MapItem;

// Told when an area of the map is tapped.
class MapItemClickListner {
public:
    virtual void onSelectedType(MapItem* item) = 0;

protected:
    // Never deleted through this interface: implementers are engine objects owned by their count.
    ~MapItemClickListner() = default;
};
