#include "toolkit/reported_settings.h"

namespace tornel::toolkit {

bool ReportedSettings::commit() {
    const bool saved = inner_.commit();
    if (saved) return true;
    // Each flag is set first: the report may run the event loop, and a save from there must not
    // report again.
    if (ending_ && !reportedEnding_) {
        reported_ = reportedEnding_ = true;
        report_(message(inner_.failure(), true));
    } else if (!reported_) {
        reported_ = true;
        report_(message(inner_.failure()));
    }
    return saved;
}

std::string ReportedSettings::message(const std::string& failure, bool ending) {
    const std::string what =
        failure.empty() ? std::string("the settings store refused it") : failure;
    if (ending)
        return "The game ends, but your progress cannot be saved:\n" + what +
               ".\nWhat you played since the last save that worked is lost.";
    return "Your progress cannot be saved:\n" + what +
           ".\nThe game plays on and tries again at every save.";
}

}  // namespace tornel::toolkit
