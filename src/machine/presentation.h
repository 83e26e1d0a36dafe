// The show of a spin's result over the reels: the paying lines flashing, the maps hopping, the
// wild flags waving and the win counting up. Whatever takes the reels or starts the next spin
// ends it here, through the features that own those shows.
#pragma once

namespace tornel::machine {

class Autoplay;
class LineFlash;
class Scatters;
class WildWave;
class WinCounter;

class Presentation {
public:
    Presentation(LineFlash& lineflash, Scatters& scatters, WildWave& wildwave, WinCounter& counter,
                 Autoplay& autoplay);

    struct Stop {
        bool autoplay = false;  // autoplay waits too, until the reels are given back
        bool counter = true;    // false: a win still counting up goes on to the credit
    };
    // Stops presenting the last spin's result.
    void stoppresenting(Stop what);
    void stoppresenting() { stoppresenting(Stop{}); }

private:
    LineFlash& lineflash_;
    Scatters& scatters_;
    WildWave& wildwave_;
    WinCounter& counter_;
    Autoplay& autoplay_;
};

}  // namespace tornel::machine
