/*
 * Prepares Qt WebEngine's process environment and registers the view's URL schemes;
 * prepare_web_engine does both once, using drive_schemes for the letter schemes and
 * register_scheme for each registration.
 */
#include "platform/dhtml/qt/WebEngineSetup.h"

#include <QByteArray>
#include <QWebEngineUrlScheme>
#include <unistd.h>

namespace platform::dhtml::qt {

namespace {

constexpr const char* k_browser_switches[] = {
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-domain-reliability",
    "--disable-sync",
    "--no-pings",
};

void register_scheme(const QByteArray& name, QWebEngineUrlScheme::Syntax syntax, QWebEngineUrlScheme::Flags flags,
    int default_port = QWebEngineUrlScheme::PortUnspecified)
{
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(syntax);
    scheme.setFlags(flags);
    scheme.setDefaultPort(default_port);
    QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace

QStringList drive_schemes()
{
    QStringList schemes;
    // Yields 26 schemes, "a" through "z", in that order.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        schemes << QString(QChar(letter));
    return schemes;
}

void prepare_web_engine()
{
    // A second call returns at once, so the environment is not appended to again and no scheme is
    // registered twice.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QByteArray switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char* browser_switch : k_browser_switches) {
        // A switch already in the variable is kept as it stands; the others are appended with a
        // space, so "--foo" becomes "--foo --disable-gpu --disable-background-networking ...".
        if (!switches.contains(browser_switch))
            switches += QByteArray(switches.isEmpty() ? "" : " ") + browser_switch;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", switches);
    // A sandbox setting the user made is left alone, even when running as root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    auto local = QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed;
    for (const QString& letter : drive_schemes())
        register_scheme(letter.toLatin1(), QWebEngineUrlScheme::Syntax::Path, local);
    register_scheme(k_native_scheme, QWebEngineUrlScheme::Syntax::Path, local);
    // The web schemes take hosts and ports as http and https do, with default ports 80 and 443;
    // only the second is marked secure.
    register_scheme(k_web_schemes[0], QWebEngineUrlScheme::Syntax::HostPortAndUserInformation, {}, 80);
    register_scheme(k_web_schemes[1], QWebEngineUrlScheme::Syntax::HostPortAndUserInformation,
        QWebEngineUrlScheme::SecureScheme, 443);
}

}  // namespace platform::dhtml::qt
