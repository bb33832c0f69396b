#pragma once

// Durations of Holter recordings and the text the report and the list item show for them:
// seconds below a minute, minutes and seconds below an hour, hours and minutes from an hour
// on, numbers without padding (worked out by hand).
namespace holterDurations {

struct Case
{
    const char *name;
    int seconds;
    const char *text;
};

inline const Case cases[] = {
    {"0 s", 0, "0s"},         {"59 s", 59, "59s"},        {"60 s", 60, "1m0s"},
    {"754 s", 754, "12m34s"}, {"3599 s", 3599, "59m59s"}, {"3600 s", 3600, "1h0m"},
    {"3661 s", 3661, "1h1m"}, {"24 h", 86400, "24h0m"},
};

} // namespace holterDurations
