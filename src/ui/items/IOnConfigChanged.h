#pragma once

// Items whose texts depend on the unit settings re-fill themselves through this.
class IOnConfigChanged
{
public:
    virtual ~IOnConfigChanged() = default;
    virtual void onConfigChanged() = 0;
};
