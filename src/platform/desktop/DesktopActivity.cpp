/*
 * Answers the game's questions about the device on a desktop, using GLib for the language and
 * folders and the system's interface list for the network. What a desktop lacks is replaced by
 * something visible: notifications and review requests become log lines, and a shared picture
 * becomes a file that is then opened. Attribution events go to the analytics file that the
 * constructor receives.
 */
#include "platform/desktop/DesktopActivity.h"

#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "platform/BuildInfo.h"
#include "platform/Settings.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopBrowser.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Tells only whether some interface is up with an address, not whether a server can be reached. A
// failed query counts as no network.
bool hasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before the
        // family is read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one asks for running and not loopback in a single
        // test.
        if ((family == AF_INET || family == AF_INET6) &&
            (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

// True when the address names the built-in host or this machine, which need no network. Text that
// does not parse as an address with a host counts as not local.
bool isServedLocally(const std::string& url) {
    g_autofree char* name = nullptr;
    if (!g_uri_split_network(url.c_str(), G_URI_FLAGS_NONE, nullptr, &name, nullptr, nullptr)) {
        return false;
    }
    // Only a view of the text that g_autofree releases at return, so it must not leave this
    // function. An IPv6 host comes without its brackets, hence "::1".
    const std::string_view host = name;
    return host == BuiltInHost || host == "localhost" || host == "127.0.0.1" || host == "::1";
}

/// A name in the user's pictures folder that no file has yet.
fs::path freshPicturePath(const fs::path& extension) {
    // GLib gives null when no pictures folder is configured; the home directory's "Pictures" then
    // stands in.
    const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    const fs::path folder = configured ? fs::path(configured) : fs::path(g_get_home_dir()) / "Pictures";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Tries Funglings-001, Funglings-002 and so on until a name is free. An error while looking
    // counts as free, so a folder that cannot be used shows up when the caller writes the picture.
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("Funglings-{:03}{}", number, extension.string());
        if (!fs::exists(path, ignored)) {
            return path;
        }
    }
}

}  // namespace

DesktopActivity::DesktopActivity(std::shared_ptr<AnalyticsFile> analytics, std::function<float()> displayDensity)
    : analytics_(std::move(analytics)), displayDensity_(std::move(displayDensity)) {}

std::string DesktopActivity::languageCode() {
    // The list runs from the user's first choice down, and names each locale without its country too.
    static const std::map<std::string, std::string> Codes = {{"ja", "ja"}, {"zh", "zhtw"}, {"en", "en"}};
    // The first supported entry wins: with German first and Japanese second, the answer is "ja".
    // Any Chinese locale ends at "zhtw" through its bare "zh", and a list without a match falls
    // back to the base class's "en".
    for (const char* const* locale = g_get_language_names(); *locale != nullptr; ++locale) {
        if (const auto found = Codes.find(*locale); found != Codes.end()) {
            return found->second;
        }
    }
    return Activity::languageCode();
}

int DesktopActivity::versionCode() {
    return VersionCode;
}

// Local pages or backups count as a connection, so the game can use them on a machine that is
// offline. The interfaces are looked at only when neither address is local.
bool DesktopActivity::isConnected() {
    return isServedLocally(settings().pagesUrl) || isServedLocally(settings().backupManifestUrl) || hasNetwork();
}

void DesktopActivity::openMailer(const std::string& subject, const std::string& body) {
    launch({"xdg-email", "--utf8", "--subject", subject, "--body", body});
}

void DesktopActivity::requestReview() {
    engine::log::info("The game asks for a review");
}

// Saves a copy under a new name, so earlier shared pictures are kept, and opens it only once it is
// fully written. A failure to read or write is logged and ends the sharing.
void DesktopActivity::share(const std::string& picturePath) {
    const auto picture = engine::Files::read(picturePath);
    if (!picture) {
        engine::log::warning("Cannot share {}: it cannot be read", picturePath);
        return;
    }
    const fs::path copy = freshPicturePath(fs::path(picturePath).extension());
    if (!engine::Files::replace(copy, *picture)) {
        engine::log::warning("Cannot write {}", copy.string());
        return;
    }
    engine::log::info("Saved the picture as {}", copy.string());
    DesktopBrowser().openFile(copy);
}

void DesktopActivity::setNotification(const LocalNotification& notification) {
    const auto& [id, year, month, day, hour, minute, message] = notification;
    pendingNotifications_.insert(id);
    engine::log::info("Notification {} for {}-{:02}-{:02} {:02}:{:02}: {}", id, year, month, day, hour, minute,
                      message);
}

// Cancelling an id that is not pending does nothing and logs nothing.
void DesktopActivity::cancelNotification(int id) {
    if (pendingNotifications_.erase(id) > 0) {
        engine::log::info("Notification {} cancelled", id);
    }
}

void DesktopActivity::sendAttributionEvent(const std::string& name, const AttributionParameters& parameters) {
    analytics_->logAttributionEvent(name, {parameters.begin(), parameters.end()});
}

}  // namespace platform
