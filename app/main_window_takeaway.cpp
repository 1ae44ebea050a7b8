// SPDX-License-Identifier: MIT
// Taking what the window shows home: the picture to the clipboard or into a PNG file, one
// working cycle as an animation, and the exporter's command line that draws it again.

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>

#include "export_command.h"
#include "main_window.h"
#include "replace_question.h"
#include "view_window.h"

namespace {

constexpr char ExporterName[] = "kurbelschau-export";
constexpr int LargestSaveScale = 8;

} // namespace

void TOpenGL_box::CreateTakeAwayItems() {
    // After "Datei": where copying is looked for. Its accelerator keeps clear of Alt+B.
    Bearbeiten1 = new QMenu(MainMenu1);
    Bearbeiten1->setObjectName("Bearbeiten1");
    MainMenu1->insertMenu(Zylinderanordnung1->menuAction(), Bearbeiten1);
    BildKopieren1 = Bearbeiten1->addAction(QString());
    BildKopieren1->setObjectName("BildKopieren1");
    BildKopieren1->setShortcut(QKeySequence("Ctrl+C"));
    BefehlKopieren1 = Bearbeiten1->addAction(QString());
    BefehlKopieren1->setObjectName("BefehlKopieren1");
    BefehlKopieren1->setShortcut(QKeySequence("Ctrl+Shift+C"));
    BildSpeichern1 = new QAction(this);
    BildSpeichern1->setObjectName("BildSpeichern1");
    BildSpeichern1->setShortcut(QKeySequence("Ctrl+S"));
    Datei1->insertAction(Beenden1, BildSpeichern1);
    AnimationSpeichern1 = new QAction(this);
    AnimationSpeichern1->setObjectName("AnimationSpeichern1");
    AnimationSpeichern1->setShortcut(QKeySequence("Ctrl+Shift+S"));
    Datei1->insertAction(Beenden1, AnimationSpeichern1);
    Datei1->insertSeparator(Beenden1);
}

void TOpenGL_box::ConnectTakeAway() {
    connect(BildKopieren1, &QAction::triggered, this,
            [this] { BildKopieren1Click(BildKopieren1); });
    connect(BefehlKopieren1, &QAction::triggered, this,
            [this] { BefehlKopieren1Click(BefehlKopieren1); });
    connect(BildSpeichern1, &QAction::triggered, this,
            [this] { BildSpeichern1Click(BildSpeichern1); });
    connect(AnimationSpeichern1, &QAction::triggered, this,
            [this] { AnimationSpeichern1Click(AnimationSpeichern1); });
}

QString TOpenGL_box::ExportCommandLine() const {
    return QString::fromStdString(core::ExportCommand(Core, ExporterName, View.ViewRect.Width,
                                                      View.ViewRect.Height,
                                                      ViewSurface()->devicePixelRatio()));
}

void TOpenGL_box::BildKopieren1Click(QObject* /*sender*/) {
    const QImage picture = RenderPicture(ViewSurface()->devicePixelRatio());
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

void TOpenGL_box::BefehlKopieren1Click(QObject* /*sender*/) {
    QGuiApplication::clipboard()->setText(ExportCommandLine());
}

void TOpenGL_box::BildSpeichern1Click(QObject* /*sender*/) {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Bild speichern"), QString(), tr("PNG-Bild (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    bool ok = false;
    const int scale = QInputDialog::getInt(
        this, tr("Bild speichern"), tr("Pixel je Bildschirmpixel (1 = so groß wie im Fenster):"),
        qRound(ViewSurface()->devicePixelRatio()), 1, LargestSaveScale, 1, &ok);
    if (!ok) {
        return;
    }
    const QImage picture = RenderPicture(scale);
    // Written under a temporary name and renamed when complete: nothing half-written stays.
    QSaveFile file(path);
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") ||
        !file.commit()) {
        QMessageBox::warning(
            this, tr("Bild speichern"),
            tr("Das Bild konnte nicht nach %1 geschrieben werden: %2")
                .arg(path, picture.isNull() ? tr("kein Bild") : file.errorString()));
    }
}

void TOpenGL_box::AnimationSpeichern1Click(QObject* /*sender*/) {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Animation speichern"), QString(),
                                                      CycleFilters().join(";;"), &filter);
    if (path.isEmpty()) {
        return;
    }
    const CycleFormat format = CycleFormatOf(path, filter);
    const QString written = WithCycleSuffix(path, format);
    if (MayWrite(this, tr("Animation speichern"), path, written)) {
        SaveAnimation(written, format);
    }
}

bool TOpenGL_box::SaveAnimation(const QString& path, CycleFormat format) {
    // The cycle starts with what is shown, as the copied command line would draw it.
    return SaveCycle(this,
                     core::ShownState(Core, View.ViewRect.Width, View.ViewRect.Height,
                                      ViewSurface()->devicePixelRatio()),
                     path, format);
}
