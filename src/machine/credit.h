// Credit and bets: the credit meters, coins, notes and the choice of lines.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class FreeSpins;
class LineFlash;
class RecordStore;

class CreditAndBets {
public:
    CreditAndBets(Context& c, RecordStore& record, LineFlash& lineflash, FreeSpins& freespins);
    void showcredit();
    void coinsinmousedown();
    void tmrcoins();
    // Ends a coin count-up at once: the meters show the whole credit.
    void settlecoins();
    void notesmousedown();
    void paylinemousedown(int index);
    std::int32_t totalbet() const;
    // The credit the meters show: booked money less what they do not show yet.
    std::int32_t shownbank() const;

private:
    // Money the credit cannot take is refused with a message.
    void refusemoney();
    Context& c_;
    RecordStore& record_;
    LineFlash& lineflash_;
    FreeSpins& freespins_;
    toolkit::Timer& tmrcoins_;
};

}  // namespace tornel::machine
