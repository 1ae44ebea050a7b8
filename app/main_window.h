// SPDX-License-Identifier: MIT
#pragma once
// TOpenGL_box: the main window. It lays out the control panel and the menu, starts and stops
// the program, runs the animation loop and hands the scene build to the engine model.

#include "chart_scene.h"
#include "cycle_chart_model.h"
#include "cycle_saving.h"
#include "opengl_view.h"
#include "parameters.h"
#include "prediction.h"

#include <QElapsedTimer>
#include <QPointer>
#include <vector>

class QAction;
class QTimer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;
class QShortcut;
class QScrollBar;
class QWidget;
class ApplicationEvents;
class CycleChartCanvas;
class CycleChartWindow;
class HelpWindow;
class Presentation;
class RadioGroup;
class SoundOutput;

class TOpenGL_box final : public TOpenGL {
    Q_OBJECT
public:
    explicit TOpenGL_box(QWidget* parent = nullptr);
    ~TOpenGL_box() override;

    void BuildScene() override;
    int LabelledCylinder() const override;

    // False when no OpenGL context could be had; the program then cannot show anything.
    bool GlAvailable() const { return HasContext(); }

    // Components, named after their captions or roles.
    QWidget* Panel1 = nullptr;
    RadioGroup* Darstellung1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Beenden1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* ber1 = nullptr;
    RadioGroup* Drehung1 = nullptr;
    QGroupBox* Groesse1 = nullptr;
    QScrollBar* Maszstab1 = nullptr;
    QMenu* Zylinderanordnung1 = nullptr;
    QMenu* WeitereBauarten1 = nullptr;
    QAction* V490Spreizwinkel1 = nullptr;
    QAction* V6120Spreizwinkel1 = nullptr;
    QAction* V890Spreizwinkel1 = nullptr;
    QAction* V1072Spreizwinkel1 = nullptr;
    QAction* V1260Spreizwinkel1 = nullptr;
    ApplicationEvents* ApplicationEvents1 = nullptr;
    QPushButton* Num1 = nullptr;
    QPushButton* Num3 = nullptr;
    QPushButton* Num6 = nullptr;
    QPushButton* Num7 = nullptr;
    QPushButton* Num2 = nullptr;
    QPushButton* Num4 = nullptr;
    QPushButton* Num8 = nullptr;
    QPushButton* Num9 = nullptr;
    QCheckBox* Maus1 = nullptr;
    QGroupBox* MausKursor1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QMenu* Ansicht1 = nullptr;
    QAction* Taktdiagramm1 = nullptr;
    QAction* Zylindernummern1 = nullptr;
    QAction* Statuszeile1 = nullptr;
    QAction* Farbsehschwaeche1 = nullptr; // the colour-blind palette
    QAction* AnsichtZurueck1 = nullptr;
    QAction* Einpassen1 = nullptr; // the zoom that shows the whole engine
    QAction* Praesentation1 = nullptr;
    QAction* ZuendungenHoeren1 = nullptr; // a click at each ignition, off at the start
    QAction* ZustandAnsagen1 = nullptr;   // the whole state, told to a screen reader
    // Stepping and slow paces for a lesson.
    QMenu* Bewegung1 = nullptr;
    QAction* GradVor1 = nullptr;
    QAction* GradZurueck1 = nullptr;
    QAction* ZuendungVor1 = nullptr;
    QAction* ZuendungZurueck1 = nullptr;
    QAction* TempoBild1 = nullptr;
    QAction* TempoLangsam1 = nullptr;
    QAction* TempoSehrLangsam1 = nullptr;
    QAction* Vorhersage1 = nullptr; // the exercise of predicting the firing order
    QAction* Anleitung1 = nullptr;
    // Taking the picture home.
    QMenu* Bearbeiten1 = nullptr;
    QAction* BildKopieren1 = nullptr;
    QAction* BefehlKopieren1 = nullptr;
    QAction* BildSpeichern1 = nullptr;
    QAction* AnimationSpeichern1 = nullptr;

    QMenu* Sprache1 = nullptr;
    QAction* SpracheDeutsch1 = nullptr;
    QAction* SpracheEnglisch1 = nullptr;
    QLabel* StatusText1 = nullptr;

    // True while the engine turns; the core's, as every flag below.
    bool& Running = Core.Running;

    // Items of Darstellung1 and Drehung1.
    static constexpr int ItemFaces = 0;
    static constexpr int ItemLines = 1;
    static constexpr int ItemAnticlockwise = 0;
    static constexpr int ItemNoTurn = 1;
    static constexpr int ItemClockwise = 2;

    // The main window's flags and the engine's run-time values; one window per program.
    bool& Busy = Core.Busy;
    bool& Clockwise = Core.Clockwise;
    bool& MouseTracking = Core.MouseTracking;

    // Form events.
    void FormCreate();
    void FormDestroy();
    void FormResize();
    void OnMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void ApplicationEvents1Idle();

    // Control and menu commands.
    void Darstellung1Click(QObject* sender);
    void Drehung1Click(QObject* sender);
    void Maszstab1Change(QObject* sender);
    void Maus1Click(QObject* sender);
    void NumClick(QObject* sender);
    void ScrollBar1Change(QObject* sender);
    void Spreizwinkel1Click(QObject* sender);
    void Beenden1Click(QObject* sender);
    void ber1Click(QObject* sender);
    void Taktdiagramm1Click(QObject* sender);
    void TempoClick(QObject* sender);
    void Statuszeile1Click(QObject* sender);
    void Anleitung1Click(QObject* sender);
    void Vorhersage1Click(QObject* sender);
    void Praesentation1Click(QObject* sender);
    void BildKopieren1Click(QObject* sender);
    void BefehlKopieren1Click(QObject* sender);
    void BildSpeichern1Click(QObject* sender);
    void AnimationSpeichern1Click(QObject* sender);
    void ZustandAnsagen1Click(QObject* sender);

    // Writes one working cycle of the view as it is now to `path` (a GIF or WebP file, or a
    // folder of PNG frames), with a progress dialog; what the file dialog of "Animation
    // speichern" leads to. Returns whether it was written; a failure is told in a message box.
    bool SaveAnimation(const QString& path, CycleFormat format);

    // The exporter's command line that draws the view as it is now.
    QString ExportCommandLine() const;

    // The help window, once it has been opened.
    QWidget* Help() const;

    // The working-cycle chart, once it has been opened.
    CycleChartWindow* ChartWindow() const { return chart_; }

    // Whether projector mode is on, and its band and chart.
    bool Presenting() const;
    Presentation* PresentationParts() const { return presentation_; }

    // The ignitions' sound, playing only while switched on and a device is there.
    const SoundOutput* Sound() const { return sound_; }
    // What a screen reader is told of the moment, and of the whole state, in the window's
    // language.
    QString AnnouncementText() const;
    QString StateText() const;

    // The exercise of predicting the firing order, as the core's rule holds it.
    const core::Prediction& PredictionNow() const { return prediction_; }

    // Scene builds since start-up; the part lists are compiled in some of them.
    long SceneBuilds() const { return sceneBuilds_; }

    // The dynamic property that holds a table-made item's untranslated caption.
    static constexpr char SourceTextProperty[] = "sourceText";

signals:
    // What the working-cycle chart and the status line show has changed: the crank angle, the
    // cylinder fired last, the layout, the direction, the step width or the ignition stop.
    void CycleShownChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The core's wishes that concern the panel.
    void CompileScene(const engine::EnginePose& pose, bool newLayout) override;
    void ShowLastFired(int cylinder) override;
    void IgnitionStopped() override;
    void ZoomRaised(int zoom) override;
    void StopTurning() override;
    void StateChanged(core::Change what) override;
    void Ignited(int cylinder) override;

    void CreatePanel();
    void CreateViewButtons();
    void CreateMenu();
    void ConnectEvents();
    void CreateChartMenu();
    void CreateViewItems();
    void CreateMotionMenu();
    void CreateHelpItem();
    void CreateTakeAwayItems();
    void ConnectTakeAway();
    void SetToolTips();
    void CreateLanguageMenu();
    void RetranslateUi();
    void RetranslatePanel();
    void RetranslateMenus();
    void ConnectTeaching();
    void FollowStatus();
    void ShowStatusLine();
    void WaitForPace(bool stepped);
    void FollowChart();
    void DestroyChart();
    chart::ChartInput ChartInputNow() const;
    chart::ChartMoment ChartMomentNow() const;
    // An angle chosen in a chart: set by hand, which needs the engine standing.
    void ChooseAngle(int angle);
    void CreatePresentationItem();
    // "Zylinderanordnung → Weitere Bauarten": designs beside the layouts.
    void CreateDesignMenu();
    void RetranslateDesigns();
    void CreatePredictionItem();
    void AnswerKey(const QKeySequence& key);
    void Answered(core::Prediction::Reply reply);
    // The engine halted at an ignition, or took another layout: the exercise follows.
    void AskPrediction();
    void WithdrawPrediction();
    QString DigitText(int cylinder) const;
    QString PredictionPrompt() const;
    // The digit, the prompt, the chart and the band as the exercise now has them.
    void FollowPrediction();
    void ConnectPresentation();
    // A screen reader's view: the digit, the view, the status line and the chart read with the
    // core's words, and the announcements.
    void CreateDescribeItem();
    void ConnectDescription();
    void DescribeStatusLine();
    void DescribeChart(CycleChartCanvas* canvas);
    // Tells the moment once the commands now under way are done.
    void RequestAnnouncement();
    void FollowPresentation();
    // The panel and the view (and in projector mode its band and chart) in `client`.
    void PlaceView(ClientSize client);
    void CreateSoundItem();
    void ConnectSound();

    bool resizedSinceShow_ = false;
    long sceneBuilds_ = 0;
    CycleChartWindow* chart_ = nullptr; // a window of its own, so not a child of this one
    HelpWindow* help_ = nullptr;        // the same
    Presentation* presentation_ = nullptr;
    SoundOutput* sound_ = nullptr;
    QShortcut* leavePresentation_ = nullptr; // Esc, only while presenting
    Qt::WindowStates stateBeforePresentation_;
    QPoint placeBeforePresentation_;
    ClientSize clientBeforePresentation_;
    bool chartBeforePresentation_ = false; // the chart's own window was open
    QTimer* paceTimer_ = nullptr;          // wakes the idle loop when a slow pace's degree is due
    QElapsedTimer clock_;
    core::Prediction prediction_;
    std::vector<QShortcut*> answerKeys_; // the number keys, only while predicting
    QTimer* announceTimer_ = nullptr;
    QPointer<QMessageBox> describeBox_; // "Zustand ansagen", while open
};
