/*
 * Builds and runs the frameless main menu window. The constructor lays out the title bar, the
 * description, the item panel and the hidden login and register panels, and load() then opens the
 * database, takes the pictures, reads the users and opens the login panel. Clicks on items and
 * keys caught by an application-wide event filter both end in chooseItem, which opens a module
 * window, the history viewer or the login panel, or ends the program. While a login or register
 * panel is visible, item clicks are refused and Enter and Esc go to that panel. A module window
 * replaces the menu on screen until it is destroyed, and m_module keeps a second one from opening
 * meanwhile.
 */
#include "core/ui/FrmFm.h"

#include "core/Database.h"
#include "core/DatabaseReports.h"
#include "core/DatabaseStore.h"
#include "core/MenuDescription.h"
#include "core/MenuItems.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "core/ui/FrmLsJl.h"
#include "core/ui/MenuArt.h"
#include "core/ui/MenuClickLabel.h"
#include "core/ui/MenuItemsPanel.h"
#include "core/ui/MenuLoginPanel.h"
#include "core/ui/MenuRegisterPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int windowWidth = 820;
constexpr int windowHeight = 500;
constexpr int titleHeight = 44;
// Rectangles are in the coordinates of the fixed 820×500 window; paintEvent draws the description
// box, and its label sits 10 px in from the sides and 12 px from the top and bottom.
const QRect descriptionArea(16, 62, 314, 420);
const QPoint itemsOrigin(336, 70);
const QRect panelArea(432, 96, 300, 340);
constexpr int frameMargin = 22;
// The picture frame behind the panels reaches 22 px past panelArea on every side, giving (410, 74,
// 344, 384).
const QRect frameArea = panelArea.adjusted(-frameMargin, -frameMargin, frameMargin, frameMargin);

// Given to both panels; the descendant rule resets the group box's bold weight and colour for the
// controls inside it.
const char* const panelStyle = R"(
QGroupBox { background: #f8fafc; border: 1px solid #c9a050; border-radius: 6px; margin-top: 26px;
            padding: 10px 8px 8px 8px; font-weight: bold; color: #6b4510; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 12px; padding: 2px 6px; }
QGroupBox QLabel, QGroupBox QListWidget, QGroupBox QLineEdit, QGroupBox QPushButton { font-weight: normal; color: #1e2c40; }
QListWidget { border: 1px solid #b8c4d4; border-radius: 3px; background: white; }
QListWidget::item { padding: 4px 2px; }
QListWidget::item:selected { background: #2e7cd2; color: white; }
QLineEdit { border: 1px solid #b8c4d4; border-radius: 3px; padding: 3px; background: white; }
QPushButton { min-width: 44px; padding: 4px 6px; border: 1px solid #8aa0bc; border-radius: 4px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe7f1); }
QPushButton:hover { border-color: #2e7cd2; }
QPushButton:disabled { color: #9aa6b4; border-color: #c8d0da; background: #eef1f5; }
)";
} // namespace

// With no system frame, this class draws its own title bar, and the window is moved by dragging
// its background.
FrmFm::FrmFm(Services& services, ModuleFactory moduleFactory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_moduleFactory(std::move(moduleFactory)), m_users(services.db) {
    setObjectName(QStringLiteral("FrmFm"));
    setWindowTitle(QStringLiteral("Tallvex"));
    setFixedSize(windowWidth, windowHeight);

    buildTitleBar();

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("LbTshi"));
    m_description->setGeometry(descriptionArea.adjusted(10, 12, -10, -12));
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_description->setStyleSheet(QStringLiteral("color: #f4f8fc; font-size: 14px;"));

    m_items = new MenuItemsPanel(this);
    m_items->move(itemsOrigin);
    // A click on an item takes the same path as Enter on the keyboard selection.
    connect(m_items, &MenuItemsPanel::itemClicked, this, &FrmFm::chooseItem);

    m_frame = new QLabel(this);
    m_frame->setObjectName(QStringLiteral("ImgKJ"));
    m_frame->setGeometry(frameArea);
    // The frame shows only while a panel is open (openLoginPanel, registerFinished) and is hidden
    // again by closePanels.
    m_frame->hide();

    m_login = new MenuLoginPanel(m_users, services.dialogs, this);
    m_register = new MenuRegisterPanel(m_users, services.dialogs, this);
    // Both panels share one style and one rectangle and start hidden; load() opens the login
    // panel.
    for (QWidget* panel : {static_cast<QWidget*>(m_login), static_cast<QWidget*>(m_register)}) {
        panel->setStyleSheet(QString::fromUtf8(panelStyle));
        panel->setGeometry(panelArea);
        panel->hide();
    }
    connect(m_login, &MenuLoginPanel::loginChosen, this, &FrmFm::logIn);
    connect(m_login, &MenuLoginPanel::registerWanted, this, &FrmFm::openRegisterPanel);
    connect(m_login, &MenuLoginPanel::cancelled, this, &FrmFm::loginCancelled);
    connect(m_register, &MenuRegisterPanel::finished, this, &FrmFm::registerFinished);

    // The menu sees every key before its controls do.
    qApp->installEventFilter(this);
}

void FrmFm::decodePicturesAhead(const TrainingContext& context) {
    // These sizes are the ones load() passes to MenuArt::backdrop (size() of the fixed window) and
    // MenuArt::frame.
    MenuArt::decodeAhead(context, QSize(windowWidth, windowHeight), frameArea.size());
}

FrmFm::~FrmFm() {
    // The damage handler captures this, so it is cleared before the menu goes away.
    m_services.db.setDamageHandler(nullptr);
    if (m_module) {
        // Disconnected first so that deleting the module does not call moduleClosed on a menu that
        // is being destroyed.
        disconnect(m_module, nullptr, this, nullptr);
        delete m_module;
    }
}

void FrmFm::buildTitleBar() {
    auto* caption = new QLabel(QStringLiteral("Tallvex"), this);
    caption->setObjectName(QStringLiteral("LabCaption"));
    caption->setGeometry(18, 0, 300, titleHeight);
    caption->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: bold;"));

    auto* minimise = new MenuClickLabel(QStringLiteral("_"), this);
    minimise->setObjectName(QStringLiteral("LabKz_1"));
    auto* close = new MenuClickLabel(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("LabKz_0"));
    for (MenuClickLabel* label : {minimise, close}) {
        QFont f = label->font();
        f.setPixelSize(20);
        f.setBold(true);
        label->setFont(f);
    }
    // Right-aligned: on the 820 px window, minimise sits at x 738 and close at x 776.
    minimise->setGeometry(windowWidth - 82, 6, 34, 30);
    close->setGeometry(windowWidth - 44, 6, 34, 30);
    connect(minimise, &MenuClickLabel::clicked, this, &QWidget::showMinimized);
    connect(close, &MenuClickLabel::clicked, this, &FrmFm::endProgram);
}

bool FrmFm::load() {
    // When the database cannot be opened, the program is ended before anything else is set up.
    if (!OpenMainDatabase(m_services.context, m_services.db, m_services.dialogs)) {
        emit endProgram();
        return false;
    }
    // Whatever window finds the file damaged has told the user; the program ends.
    m_services.db.setDamageHandler([this] { emit endProgram(); });
    // Taken last: the pictures may still be being read while the windows are made.
    m_backdrop = MenuArt::backdrop(m_services.context, size());
    m_frame->setPixmap(MenuArt::frame(m_services.context, frameArea.size()));
    placeOnScreen();
    m_description->setText(MenuDescription::layout(MenuDescription::text()));
    // A failed user read is reported, but the menu still opens unless the database has been marked
    // damaged.
    if (!m_users.load()) {
        DatabaseReports::readFailed(m_services.db, m_services.dialogs);
        if (m_services.db.isDamaged())
            return false;
    }
    m_services.context.RecordCount = static_cast<std::int16_t>(m_users.size());
    m_login->refill();
    // The login panel opens at once, so someone logs in before the items take clicks.
    openLoginPanel();
    return true;
}

void FrmFm::checkDatabaseSoundness() {
    // The checker is made once and reused; each call starts a new check with the current path and
    // password.
    if (!m_soundness) {
        m_soundness = new SoundnessCheck(this);
        connect(m_soundness, &SoundnessCheck::finished, this, [this](DbFailure result) {
            // A check kept from running (another program's lock) proves nothing either way.
            if (result == DbFailure::Damaged)
                DatabaseReports::damaged(m_services.db, m_services.dialogs);
        });
    }
    m_soundness->start(m_services.context.DbPath, m_services.context.DbPassword);
}

void FrmFm::placeOnScreen() {
    // Falls back to the primary screen when the window has none yet; with no screen at all the
    // window stays where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centred horizontally and a quarter of the spare height down: on a 1920×1080 screen at the
    // origin, x = (1920−820)/2 = 550 and y = (1080−500)/4 = 145.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 4);
}

void FrmFm::chooseItem(int item) {
    // The marker moves to a module item only once openModule succeeds; an unknown item neither
    // acts nor moves the marker.
    if (MenuItems::isModule(item)) {
        if (!openModule(item))
            return;
    } else if (item == MenuItems::History)
        openHistory();
    else if (item == MenuItems::Users)
        openLoginPanel();
    else if (item == MenuItems::Exit)
        emit endProgram();
    else
        return;
    m_items->moveMarker(item);
}

bool FrmFm::panelOpen() const {
    return m_login->isVisible() || m_register->isVisible();
}

// Item clicks stay refused while the panel is open, and focus goes to the panel's list.
void FrmFm::openLoginPanel() {
    m_register->hide();
    m_login->reset();
    m_frame->show();
    m_login->show();
    m_login->raise();
    m_items->setAcceptsClicks(false);
    m_login->findChild<QListWidget*>()->setFocus();
}

void FrmFm::openRegisterPanel() {
    // The register panel takes the login panel's horizontal position and keeps its own vertical
    // one.
    m_register->move(m_login->x(), m_register->y());
    m_login->hide();
    m_register->show();
    m_register->raise();
    m_register->reset();
}

// Undoes openLoginPanel: both panels and the frame are hidden and item clicks are accepted again.
void FrmFm::closePanels() {
    m_login->hide();
    m_register->hide();
    m_frame->hide();
    m_items->setAcceptsClicks(true);
    setFocus();
}

void FrmFm::logIn(const UserEntry& user) {
    m_services.context.UserClass = user.className;
    m_services.context.UserName = user.name;
    closePanels();
    // Read before loggedIn, so the marker jumps to the keyboard selection only on the first login
    // of the run.
    const bool first = !m_keys.active();
    m_keys.loggedIn();
    if (first)
        m_items->moveMarker(m_keys.selection());
}

void FrmFm::loginCancelled() {
    // Nobody has logged in since the program started: there is nothing to return to.
    if (!m_keys.active()) {
        emit endProgram();
        return;
    }
    closePanels();
}

// The login list is refilled only when a user was added; the login panel then returns with focus
// on its list.
void FrmFm::registerFinished(bool added) {
    if (added)
        m_login->refill();
    m_register->hide();
    m_frame->show();
    m_login->reset();
    m_login->show();
    m_login->raise();
    m_login->findChild<QListWidget*>()->setFocus();
}

bool FrmFm::openModule(int item) {
    // Refused while a module is open (the QPointer clears itself when that window is destroyed) or
    // when no factory was given; on false the marker stays put.
    if (m_module || !m_moduleFactory)
        return false;
    // Set before the factory runs, so the module is built with the new name already in the
    // context.
    m_services.context.ModuleName = MenuItems::moduleName(item);
    QWidget* window = m_moduleFactory(item);
    if (!window)
        return false;
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_module = window;
    // The window deletes itself on close, so its destroyed signal is what brings the menu back.
    connect(window, &QObject::destroyed, this, &FrmFm::moduleClosed);
    window->show();
    window->activateWindow();
    hide();
    return true;
}

void FrmFm::moduleClosed() {
    show();
    raise();
    activateWindow();
    setFocus();
}

void FrmFm::openHistory() {
    // A viewer whose history could not be read has already told the user; it is deleted without
    // ever being shown.
    auto* viewer = new FrmLsJl(m_services, this);
    if (viewer->readFailed()) {
        delete viewer;
        return;
    }
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal, so the menu takes no input while the history is open.
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->show();
    viewer->activateWindow();
}

bool FrmFm::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses aimed at a widget inside this window while it is visible are handled; keys
    // for other windows, or any while a module has the menu hidden, pass through.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A handled key is consumed, so the focused control never sees it.
        if (handleKey(key->key(), key->modifiers().testFlag(Qt::KeypadModifier)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool FrmFm::handleKey(int key, bool keypad) {
    // The keyboard is told whether no panel is open, and its result says which action to take.
    const MenuKeyboard::Result result = m_keys.key(key, keypad, !panelOpen());
    switch (result.action) {
    case MenuKeyboard::Action::None:
        return false;
    case MenuKeyboard::Action::Confirm:
        // With a panel open, Enter belongs to that panel alone.
        if (m_login->isVisible())
            m_login->confirm();
        else if (m_register->isVisible())
            m_register->confirm();
        else
            chooseItem(m_keys.selection());
        return true;
    case MenuKeyboard::Action::Cancel:
        // Esc closes the register panel before the login panel, and ends the program only when
        // neither is open.
        if (m_register->isVisible())
            m_register->cancel();
        else if (m_login->isVisible())
            m_login->cancel();
        else
            emit endProgram();
        return true;
    case MenuKeyboard::Action::Select:
        // Select only moves the marker; Choose acts on the item as a click would.
        m_items->moveMarker(result.item);
        return true;
    case MenuKeyboard::Action::Choose:
        chooseItem(result.item);
        return true;
    }
    return false;
}

void FrmFm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The backdrop goes first; the title bar gradient, the description box and the outline are
    // painted over it.
    p.drawPixmap(0, 0, m_backdrop);

    QLinearGradient bar(0, 0, 0, titleHeight);
    bar.setColorAt(0.0, QColor(10, 36, 72, 235));
    bar.setColorAt(1.0, QColor(14, 52, 96, 215));
    p.fillRect(QRect(0, 0, width(), titleHeight), bar);
    p.setPen(QColor(255, 255, 255, 70));
    p.drawLine(0, titleHeight, width(), titleHeight);

    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(8, 38, 76, 178));
    p.drawRoundedRect(QRectF(descriptionArea), 12, 12);

    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom edges of the outline fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrmFm::closeEvent(QCloseEvent* event) {
    // Closed from outside (the window manager, or the application closing its windows while it
    // quits): the program ends as with "×". The close itself is never refused, since quitting
    // gives up when a window refuses to close.
    event->accept();
    emit endProgram();
}

void FrmFm::mousePressEvent(QMouseEvent* event) {
    // The window has no system frame: it is dragged by its background.
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The cursor's offset from the window's top-left is kept so the window follows the cursor
        // without jumping.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void FrmFm::mouseMoveEvent(QMouseEvent* event) {
    // Moves only while a drag started by a left press is on and the left button is still down.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void FrmFm::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
