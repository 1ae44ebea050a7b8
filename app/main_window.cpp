// SPDX-License-Identifier: MIT
// Construction of the main window: panel, view buttons, menu and the wiring of their events.

#include "main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <iterator>

#include "application_events.h"
#include "controls.h"
#include "help_window.h"
#include "window_view.h"

namespace {

using window_view::ClientHeight;
using window_view::ClientWidth;
using window_view::PanelWidth;

constexpr int WindowFontPx = 11;
constexpr int ArrowFontPx = 12;
constexpr int IndicatorFontPx = 45;

// Range and start of the zoom bar: a smaller value shows the model larger.
using window_view::ZoomMax;
using window_view::ZoomMin;
using window_view::ZoomStart;
// The step-width bar indexes StepTable; as laid out it stands at 1.
constexpr int StepBarLaidOut = 1;

struct ArrowButton {
    QPushButton* TOpenGL_box::*field;
    const char* name;
    int tag;
    QRect geometry;
    const char* arrow;
};

// Placed like the digits of a numeric keypad, each arrow pointing from the empty middle.
const ArrowButton ArrowButtons[] = {
    {&TOpenGL_box::Num1, "Num1", 1, {5, 52, 13, 13}, "\u2199"},
    {&TOpenGL_box::Num2, "Num2", 2, {18, 52, 13, 13}, "\u2193"},
    {&TOpenGL_box::Num3, "Num3", 3, {31, 52, 13, 13}, "\u2198"},
    {&TOpenGL_box::Num4, "Num4", 4, {5, 36, 13, 13}, "\u2190"},
    {&TOpenGL_box::Num6, "Num6", 6, {31, 36, 13, 13}, "\u2192"},
    {&TOpenGL_box::Num7, "Num7", 7, {5, 20, 12, 13}, "\u2196"},
    {&TOpenGL_box::Num8, "Num8", 8, {18, 20, 13, 13}, "\u2191"},
    {&TOpenGL_box::Num9, "Num9", 9, {31, 20, 13, 13}, "\u2197"},
};

struct LayoutItem {
    QAction* TOpenGL_box::*field;
    const char* name;
    const char* caption;
    const char* shortcut;
};

// One item per layout of engine::Layouts, in its order; the item's tag is the cylinder count.
const LayoutItem LayoutItems[] = {
    {&TOpenGL_box::V490Spreizwinkel1, "V490Spreizwinkel1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V&4  (180° Spreizwinkel)"), "Alt+4"},
    {&TOpenGL_box::V6120Spreizwinkel1, "V6120Spreizwinkel1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V&6 (120° Spreizwinkel)"), "Alt+6"},
    {&TOpenGL_box::V890Spreizwinkel1, "V890Spreizwinkel1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V&8 (90° Spreizwinkel)"), "Alt+8"},
    {&TOpenGL_box::V1072Spreizwinkel1, "V1072Spreizwinkel1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V&1&0 (72° Spreizwinkel)"), "Alt+0"},
    {&TOpenGL_box::V1260Spreizwinkel1, "V1260Spreizwinkel1",
     QT_TRANSLATE_NOOP("TOpenGL_box", "V1&2 (60° Spreizwinkel)"), "Alt+2"},
};
static_assert(std::size(LayoutItems) == engine::Layouts.size());

QFont PixelFont(const QStringList& families, int pixels) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    return font;
}

QScrollBar* MakeBar(QWidget* parent, const char* name, int min, int max, int value) {
    auto* bar = new ScrollBar(parent);
    bar->setObjectName(name);
    bar->setGeometry(7, 14, 84, 13);
    bar->setRange(min, max);
    bar->setValue(value);
    // A stop of the tab order, like every control of the panel.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QGroupBox* MakeBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

} // namespace

TOpenGL_box::TOpenGL_box(QWidget* parent) : TOpenGL(parent) {
    setWindowTitle("Kurbelschau");
    // The window's own face stands in for "MS Sans Serif", which Linux lacks.
    setFont(
        PixelFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"}, WindowFontPx));
    ClientArea()->setMinimumSize(ClientWidth, ClientHeight);
    CreatePanel();
    CreateMenu();
    RetranslateUi();
    ApplicationEvents1 = new ApplicationEvents(this);
    move(0, 0);
    resize(ClientWidth, ClientHeight + MainMenu1->sizeHint().height());
    ConnectEvents();
    FormCreate();
}

TOpenGL_box::~TOpenGL_box() {
    DestroyChart();
    // The help is a window of its own, as the chart is, and goes with the main window.
    delete help_;
    help_ = nullptr;
    FormDestroy();
}

void TOpenGL_box::CreatePanel() {
    Panel1 = new QWidget(ClientArea());
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(ClientWidth - PanelWidth, 0, PanelWidth, ClientHeight);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);

    Darstellung1 = new RadioGroup(3, Panel1);
    Darstellung1->setObjectName("Darstellung1");
    Darstellung1->setGeometry(13, 1, 98, 85);

    Groesse1 = MakeBox(Panel1, "Groesse1", {13, 85, 98, 32});
    Maszstab1 = MakeBar(Groesse1, "Maszstab1", ZoomMin, ZoomMax, ZoomStart);

    Drehung1 = new RadioGroup(3, Panel1);
    Drehung1->setObjectName("Drehung1");
    Drehung1->setGeometry(13, 116, 98, 85);

    MausKursor1 = MakeBox(Panel1, "MausKursor1", {13, 200, 97, 81});
    Maus1 = new QCheckBox(MausKursor1);
    Maus1->setObjectName("Maus1");
    Maus1->setGeometry(48, 35, 46, 14);
    CreateViewButtons();

    GroupBox1 = MakeBox(Panel1, "GroupBox1", {13, 280, 98, 32});
    ScrollBar1 = MakeBar(GroupBox1, "ScrollBar1", 0, static_cast<int>(engine::StepTable.size()) - 1,
                         StepBarLaidOut);

    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(16, 320, 97, 17);

    StaticText1 = new QLabel("1", Panel1);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setGeometry(28, 344, 64, 64);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setLineWidth(1);
    StaticText1->setFont(PixelFont({"DejaVu Serif", "Serif"}, IndicatorFontPx));

    // Tab order of the panel, top to bottom as laid out.
    setTabOrder(Darstellung1, Maszstab1);
    setTabOrder(Maszstab1, Drehung1);
    setTabOrder(Drehung1, Maus1);
    QWidget* previous = Maus1;
    for (QPushButton* b : {Num1, Num2, Num3, Num4, Num6, Num7, Num8, Num9}) {
        setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, ScrollBar1);
    setTabOrder(ScrollBar1, CheckBox1);
}

void TOpenGL_box::CreateViewButtons() {
    const QFont arrows = PixelFont({"DejaVu Sans", "Sans Serif"}, ArrowFontPx);
    for (const ArrowButton& a : ArrowButtons) {
        auto* button = new QPushButton(QString::fromUtf8(a.arrow), MausKursor1);
        button->setObjectName(a.name);
        button->setProperty("Tag", a.tag);
        button->setGeometry(a.geometry);
        button->setFont(arrows);
        // A 13-pixel button has no room for the style's usual padding around its arrow.
        button->setStyleSheet("QPushButton { padding: 0px; }");
        this->*a.field = button;
    }
}

void TOpenGL_box::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    Datei1 = MainMenu1->addMenu(QString());
    Datei1->setObjectName("Datei1");
    Beenden1 = Datei1->addAction(QString());
    Beenden1->setObjectName("Beenden1");
    Beenden1->setShortcut(QKeySequence("Alt+B"));

    Zylinderanordnung1 = MainMenu1->addMenu(QString());
    Zylinderanordnung1->setObjectName("Zylinderanordnung1");
    for (std::size_t i = 0; i < std::size(LayoutItems); ++i) {
        const LayoutItem& item = LayoutItems[i];
        QAction* action = Zylinderanordnung1->addAction(QString());
        action->setObjectName(item.name);
        action->setProperty(SourceTextProperty, item.caption);
        action->setShortcut(QKeySequence(item.shortcut));
        action->setData(engine::Layouts[i]);
        this->*item.field = action;
    }
    CreateDesignMenu();

    CreateChartMenu();
    CreateViewItems();
    CreateDescribeItem();
    CreateSoundItem(); // last in "Ansicht"
    CreateMotionMenu();

    Hilfe1 = MainMenu1->addMenu(QString());
    Hilfe1->setObjectName("Hilfe1");
    ber1 = Hilfe1->addAction(QString());
    ber1->setObjectName("ber1");
    ber1->setShortcut(QKeySequence("Alt+R"));
    CreateHelpItem();
    CreateLanguageMenu();
    CreateTakeAwayItems();

    // The menus' own shortcuts are taken and do nothing, as the menu bar has always done.
    for (const char* key : {"Ctrl+D", "Ctrl+Z", "Ctrl+H"}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(QString("Shortcut ") + key);
    }
}

void TOpenGL_box::ConnectEvents() {
    connect(Darstellung1, &RadioGroup::Click, this, &TOpenGL_box::Darstellung1Click);
    connect(Drehung1, &RadioGroup::Click, this, &TOpenGL_box::Drehung1Click);
    connect(Maszstab1, &QScrollBar::valueChanged, this, [this] { Maszstab1Change(Maszstab1); });
    connect(Maus1, &QCheckBox::clicked, this, [this] { Maus1Click(Maus1); });
    for (QPushButton* b : {Num1, Num2, Num3, Num4, Num6, Num7, Num8, Num9}) {
        connect(b, &QPushButton::clicked, this, [this, b] { NumClick(b); });
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(ScrollBar1); });
    for (QAction* a : {V490Spreizwinkel1, V6120Spreizwinkel1, V890Spreizwinkel1, V1072Spreizwinkel1,
                       V1260Spreizwinkel1}) {
        connect(a, &QAction::triggered, this, [this, a] { Spreizwinkel1Click(a); });
    }
    connect(Beenden1, &QAction::triggered, this, [this] { Beenden1Click(Beenden1); });
    connect(ber1, &QAction::triggered, this, [this] { ber1Click(ber1); });
    connect(Taktdiagramm1, &QAction::toggled, this, [this] { Taktdiagramm1Click(Taktdiagramm1); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool checked) { Core.SetIgnitionStop(checked); });
    connect(this, &TOpenGL_box::CycleShownChanged, this, &TOpenGL_box::FollowChart);

    ConnectTeaching();
    ConnectTakeAway();
    ConnectPresentation();
    ConnectDescription();
    ConnectSound();
    connect(this, &TOpenGL::ClientResized, this, &TOpenGL_box::FormResize);
    connect(this, &TOpenGL::MouseMoved, this, &TOpenGL_box::OnMouseMove);
    // The queue is not empty while a repaint is still to be drawn: one step per drawn frame.
    connect(ApplicationEvents1, &ApplicationEvents::Idle, this, [this] {
        if (!FramePending()) {
            ApplicationEvents1Idle();
        }
    });
}
