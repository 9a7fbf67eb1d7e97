/*
 * Shows the engine's document in a browser view and keeps the two in step. load_page writes the
 * document's markup, serves it under a URL numbered by m_generation and loads it. page_ready then
 * starts the injected script and runs whatever run_script queued in the meantime. display_changed
 * coalesces changes into one flush on the next event-loop turn; the flush sends patches, the tags
 * flag and the selection through tessary.update, or loads the page anew. take_selection, drop,
 * move_content and reshape carry the browser's actions back into the editor. caughtUp is emitted
 * once no load, flush or script is pending.
 */
#include "platform/dhtml/qt/DesignView.h"

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/editing/Clipboard.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/qt/PageSchemeHandler.h"
#include "platform/dhtml/qt/RequestFilter.h"
#include "platform/dhtml/qt/ViewBridge.h"
#include "platform/dhtml/qt/ViewPage.h"
#include "platform/dhtml/qt/WebEngineSetup.h"
#include "platform/dhtml/view/BrowserRebuilds.h"
#include "platform/dhtml/view/ViewChanges.h"
#include "platform/dhtml/view/ViewMarkup.h"
#include "platform/error/Error.h"
#include "platform/forms/qt/PagePrinter.h"

// Generated from design-view.js by the build.
#include "DesignViewScript.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace platform::dhtml::qt {

namespace {

using editing::Selection;
using view::AttributesPatch;
using view::ChildrenPatch;
using view::element_numbered;
using view::engine_position;
using view::holds_rebuilt_markup;
using view::take_view_changes;
using view::view_place;
using view::ViewChanges;
using view::ViewPlace;
using view::write_view_markup_of_children;

// Qt's client of the web channel, a resource of the web channel library.
QString web_channel_script()
{
    QFile file(":/qtwebchannel/qwebchannel.js");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The browser settings of a view that shows a page to edit and nothing else.
void restrict(QWebEngineSettings& settings)
{
    // JavascriptEnabled covers only the main world; the view's own script runs in the application
    // world, so it still runs.
    settings.setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings.setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings.setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings.setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings.setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings.setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings.setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A page read from a drive shows its pictures and style sheets from the
    // web, as a page read from the web does; the request filter lets nothing
    // else go to the web.
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
}

QJsonArray place_json(ViewPlace place)
{
    // A place travels as [element number, character offset].
    return QJsonArray { static_cast<qint64>(place.element), static_cast<qint64>(place.characters) };
}

std::optional<ViewPlace> place_from(const QJsonValue& value)
{
    QJsonArray array = value.toArray();
    // Anything other than two numbers gives no place, and callers then drop the request.
    if (array.size() != 2 || !array[0].isDouble() || !array[1].isDouble())
        return std::nullopt;
    return ViewPlace { static_cast<std::uint32_t>(array[0].toInteger()),
        static_cast<std::uint32_t>(array[1].toInteger()) };
}

QString json_text(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The patches of one turn, as the page's part takes them.
std::pair<QJsonArray, QJsonArray> patches_json(const ViewChanges& changes)
{
    // Each attributes patch becomes {element, attributes: [[name, value], ...]}. Each children
    // patch becomes {parent, after, before, html}, plus text only when the patch has it.
    QJsonArray attributes;
    for (const AttributesPatch& patch : changes.attributes) {
        QJsonArray list;
        for (const auto& [name, value] : patch.attributes)
            list.append(QJsonArray { QString::fromStdString(name), QString::fromStdString(value) });
        attributes.append(QJsonObject { { "element", static_cast<qint64>(patch.element) }, { "attributes", list } });
    }
    QJsonArray children;
    for (const ChildrenPatch& patch : changes.children) {
        QJsonObject object { { "parent", static_cast<qint64>(patch.parent) },
            { "after", static_cast<qint64>(patch.after) }, { "before", static_cast<qint64>(patch.before) },
            { "html", QString::fromStdString(patch.html) } };
        if (patch.text)
            object.insert("text", QString::fromStdString(*patch.text));
        children.append(object);
    }
    return { attributes, children };
}

qint64 number_of(const Node* node)
{
    // 0 stands for an absent node, for example a document without a head in tessary.start's frame.
    return node ? static_cast<qint64>(node->number()) : 0;
}

// A drop is a paste of what was dragged: while it lasts, the editor's
// clipboard holds that.
class DroppedData final : public editing::Clipboard {
public:
    // Takes the place of the editor's clipboard from construction to destruction, then puts back
    // the previous one.
    DroppedData(editing::Editor& editor, std::string html, std::string text)
        : m_editor(editor), m_clipboard(editor.clipboard()), m_html(std::move(html)), m_text(std::move(text))
    {
        m_editor.set_clipboard(this);
    }
    ~DroppedData() override { m_editor.set_clipboard(m_clipboard); }
    // Writes are dropped, so the held data stays as it is for the whole drop.
    void put(std::string_view, std::string_view) override {}
    std::string html() const override { return m_html; }
    std::string text() const override { return m_text; }

private:
    editing::Editor& m_editor;
    editing::Clipboard* m_clipboard;
    std::string m_html;
    std::string m_text;
};

} // namespace

DesignView::DesignView(DesignEngine& engine, editing::Editor& editor, QWidget* parent)
    : QWebEngineView(parent)
    , m_engine(&engine)
    , m_editor(&editor)
{
    prepare_web_engine();
    // A profile of its own, kept in memory only, reading the view's schemes.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    // The filter sees every request of this profile. The schemes installed below are answered by
    // m_schemes, which serves the markup that load_page hands it.
    m_profile->setUrlRequestInterceptor(new RequestFilter(m_profile));
    m_schemes = new PageSchemeHandler(m_profile);
    for (const QString& scheme : drive_schemes())
        m_profile->installUrlSchemeHandler(scheme.toLatin1(), m_schemes);
    m_profile->installUrlSchemeHandler(k_native_scheme, m_schemes);
    for (const char* scheme : k_web_schemes)
        m_profile->installUrlSchemeHandler(scheme, m_schemes);
    restrict(*m_profile->settings());

    m_page = new ViewPage(m_profile, this);
    m_channel = new QWebChannel(this);
    m_bridge = new ViewBridge(*this, this);
    m_channel->registerObject("view", m_bridge);
    // The channel and the script share the application world, apart from the page's own scripts.
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName("design-view");
    // The web channel client comes first in the one source, ahead of the design-view script.
    script.setSourceCode(web_channel_script() + QString::fromUtf8(k_design_view_script));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // At document creation, so the script is in place before any of the page's content.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
    setPage(m_page);
    // The browser's own context menu never shows.
    setContextMenuPolicy(Qt::NoContextMenu);
    // m_printer must live until printing ends; print_page refuses a new print while it is held.
    connect(this, &QWebEngineView::printFinished, this, [this] { m_printer.reset(); });

    m_engine->add_observer(m_log);
    m_engine->add_observer(*this);
    load_page();
}

DesignView::~DesignView()
{
    detach();
    // The page goes before its profile.
    delete m_page;
}

// A null m_engine marks a detached view. A second call does nothing, and each handler that checks
// m_engine returns early.
void DesignView::detach()
{
    if (!m_engine)
        return;
    m_engine->remove_observer(m_log);
    m_engine->remove_observer(*this);
    m_engine = nullptr;
    m_editor = nullptr;
}

bool DesignView::settled() const
{
    // Settled means no page load, no scheduled flush and no script still waiting for its result.
    return !m_loading && !m_flush_scheduled && m_scripts_running == 0;
}

void DesignView::check_settled()
{
    if (settled())
        emit caughtUp();
}

// Any number of changes made before the next event-loop turn lead to one flush, through a
// zero-time single-shot timer.
void DesignView::display_changed()
{
    if (m_flush_scheduled)
        return;
    m_flush_scheduled = true;
    QTimer::singleShot(0, this, &DesignView::flush);
}

void DesignView::flush()
{
    m_flush_scheduled = false;
    if (!m_engine)
        return;
    ViewChanges changes = take_view_changes(m_engine->DOM(), m_log, m_rebuilt_page);
    // When the changes ask for a reload, the whole page is loaded again instead of patched.
    if (changes.reload)
        return load_page();
    bool patched = !changes.attributes.empty() || !changes.children.empty();
    QString tags = "null";
    // tags stays "null" (unchanged) unless ShowDetails changed, or content was patched while tags
    // are shown; then it is "true" or "false".
    if (m_engine->ShowDetails() != m_tags_shown || (patched && m_tags_shown)) {
        m_tags_shown = m_engine->ShowDetails();
        tags = m_tags_shown ? "true" : "false";
    }
    // After a patch, the selection is sent even when it has not moved.
    QString selection = selection_json(patched);
    // With nothing to send, no script runs and check_settled can emit caughtUp at once.
    if (patched || tags != "null" || selection != "null") {
        auto [attributes, children] = patches_json(changes);
        QString script = QString("tessary.update(%1,%2,%3,%4)").arg(json_text(attributes), json_text(children), tags, selection);
        run_script(script, [this](const QVariant& applied) {
            // A patch that found no place: the page is shown anew.
            if (!applied.toBool() && m_engine)
                load_page();
        });
    }
    check_settled();
}

void DesignView::load_page()
{
    // Each load gets a new generation in its URL, so page_ready can tell this load from older ones
    // that are still finishing.
    ++m_generation;
    QUrl url = view_url(m_engine->CurrentDocumentPath(), m_generation);
    std::string markup;
    write_view_markup_of_children(m_engine->DOM(), markup);
    m_rebuilt_page = holds_rebuilt_markup(m_engine->DOM());
    m_log.taken(m_engine->DOM());
    m_schemes->set_page(url, QByteArray(markup.data(), static_cast<qsizetype>(markup.size())));
    m_page->expect(url);
    // While m_loading is set, run_script queues. Scripts queued for an earlier load are dropped
    // along with their callbacks. Resetting m_exchanged makes the next selection_json send the
    // selection.
    m_loading = true;
    m_waiting.clear();
    m_exchanged.reset();
    m_page->load(url);
}

void DesignView::page_ready(const QString& address)
{
    // A report from an older generation, or one arriving after detach, is ignored.
    if (!m_engine || view_generation(QUrl(address)) != m_generation)
        return;
    // m_loading goes false first, so the scripts below run instead of queuing.
    m_loading = false;
    Document& document = m_engine->DOM();
    // The frame holds the numbers of the html, head and body elements, with 0 for any that is
    // absent.
    QJsonArray frame { number_of(document.documentElement()), number_of(document.head()), number_of(document.body()) };
    m_tags_shown = m_engine->ShowDetails();
    run_script(QString("tessary.start(%1,%2)").arg(json_text(frame), m_tags_shown ? "true" : "false"));
    // Scripts queued during the load run after tessary.start, in the order they came.
    while (!m_waiting.empty()) {
        auto [script, done] = std::move(m_waiting.front());
        m_waiting.pop_front();
        run_script(script, std::move(done));
    }
    // Last comes the selection, forced, with empty patches and the tags left unchanged.
    run_script(QString("tessary.update([],[],null,%1)").arg(selection_json(true)));
}

void DesignView::run_script(const QString& script, std::function<void(const QVariant&)> done)
{
    // While loading, the script and its callback wait in m_waiting for page_ready.
    if (m_loading) {
        m_waiting.emplace_back(script, std::move(done));
        return;
    }
    ++m_scripts_running;
    // The callback may arrive after the view is gone; the QPointer is then null and the callback
    // does nothing.
    QPointer<DesignView> self = this;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, done](const QVariant& result) {
        if (!self)
            return;
        // check_settled runs after done, which may itself have started a load or another script.
        --self->m_scripts_running;
        if (done)
            done(result);
        self->check_settled();
    });
}

QString DesignView::selection_json(bool force)
{
    // Example: a caret at place [5,3], sent for the first time, gives "[[5,3],[5,3],true]". Asked
    // again without force, it gives "null"; forced, it gives "[[5,3],[5,3],false]".
    Selection selection = m_editor->selection();
    Places places { view_place(selection.anchor()), view_place(selection.focus()) };
    bool moved = m_exchanged != places;
    if (!moved && !force)
        return "null";
    // Remembering the places sent is what lets an unchanged selection be skipped next time.
    m_exchanged = places;
    // The caret comes into sight where the engine moved it.
    return json_text(QJsonArray { place_json(places.first), place_json(places.second), moved });
}

void DesignView::take_selection(const QJsonValue& value)
{
    // The browser's selection: it is taken only when both places map to engine nodes; otherwise
    // the editor's selection stays.
    QJsonArray ends = value.toArray();
    if (!m_engine || ends.size() != 2)
        return;
    auto anchor = place_from(ends[0]);
    auto focus = place_from(ends[1]);
    if (!anchor || !focus)
        return;
    Selection selection(engine_position(m_engine->DOM(), *anchor), engine_position(m_engine->DOM(), *focus));
    if (!selection.anchor().node || !selection.focus().node)
        return;
    // Recorded as exchanged, so the next flush without a patch does not send the same selection
    // back to the browser.
    m_exchanged = Places { *anchor, *focus };
    m_editor->set_selection(selection);
}

void DesignView::drop(const QJsonValue& place, const QString& html, const QString& text)
{
    if (!m_engine)
        return;
    // A drop place that maps to a node puts the caret there first; otherwise the paste goes at the
    // selection as it stood.
    if (auto at = place_from(place)) {
        editing::Position position = engine_position(m_engine->DOM(), *at);
        if (position.node)
            m_editor->set_selection(Selection::caret(position));
    }
    if (!html.isEmpty() || !text.isEmpty()) {
        // For the length of the paste, the editor's clipboard is the dropped data; it is restored
        // when data leaves scope.
        DroppedData data(*m_editor, html.toStdString(), text.toStdString());
        try {
            m_editor->exec_command(design_command::PASTE);
        } catch (const Error&) {
            // Nothing can be put there: the page stays as it was.
        }
    }
    // Emitted whether or not anything was pasted, so the peer's drop handling runs either way.
    emit dropped();
}

void DesignView::move_content(const QJsonValue& content, const QJsonValue& place, bool copy)
{
    auto at = place_from(place);
    if (!m_engine || !at)
        return;
    // The dragged content becomes the selection; it is then moved to the place, or copied there
    // when copy is set.
    take_selection(content);
    editing::Position position = engine_position(m_engine->DOM(), *at);
    if (!position.node)
        return;
    try {
        m_editor->move_selection(position, copy);
    } catch (const Error&) {
        // Dropped onto itself, or where nothing can be put: the page stays.
    }
}

void DesignView::reshape(int element, const QJsonValue& left, const QJsonValue& top, const QJsonValue& width,
    const QJsonValue& height)
{
    Element* shaped = m_engine ? element_numbered(m_engine->DOM(), static_cast<std::uint32_t>(element)) : nullptr;
    if (!shaped)
        return;
    // A value that is not a number gives no value for that side.
    auto pixels = [](const QJsonValue& value) { return value.isDouble() ? std::optional(value.toInt()) : std::nullopt; };
    try {
        m_editor->reshape_element(*shaped, { pixels(left), pixels(top), pixels(width), pixels(height) });
    } catch (const Error&) {
        // The engine keeps the element as it was: so does the view.
        load_page();
    }
}

void DesignView::print_page(const QString& title)
{
    // One print at a time: while m_printer is held, a second request does nothing.
    if (m_printer)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // When no printer is chosen, nothing is printed.
    if (!forms::qt::choose_printer(*printer, title, QDir::homePath()))
        return;
    m_printer = std::move(printer);
    // print returns before printing ends; the printFinished connection frees m_printer.
    print(m_printer.get());
}

} // namespace platform::dhtml::qt
