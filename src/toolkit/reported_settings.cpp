#include "toolkit/reported_settings.h"

namespace tornel::toolkit {

bool ReportedSettings::commit() {
    const bool saved = inner_.commit();
    if (!saved && !reported_) {
        // Set first: the report may run the event loop, and a save from there must not report
        // again.
        reported_ = true;
        report_(message(inner_.failure()));
    }
    return saved;
}

std::string ReportedSettings::message(const std::string& failure) {
    return "Your progress cannot be saved:\n" +
           (failure.empty() ? std::string("the settings store refused it") : failure) +
           ".\nThe game plays on and tries again at every save.";
}

}  // namespace tornel::toolkit
