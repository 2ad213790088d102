/*
 * Fills the subject and body of an invitation and passes them to the system's share sheet;
 * SetDymaicLink has to run before Share, which sends whatever the two fields hold.
 */
#include "network/bridges/android_share.h"

#include "engine/core/settings.h"
#include "engine/platform/sharing.h"
#include "foundation/texts/language_manager.h"
#include "network/bridges/firebase_script.h"

namespace corvane {
namespace {
constexpr TextId kInvitation{3};
} // namespace

void AndroidShare::SetDymaicLink() {
    subject = TLanguageManager::GetText(kInvitation);
    body = FirebaseScript::Instance()->DynamicLink.value_or(Settings::String("store_url"));
}

void AndroidShare::Share() const {
    ShareSheet::current().Share({.chooserTitle = "Share Via", .subject = subject, .text = body});
}

} // namespace corvane
