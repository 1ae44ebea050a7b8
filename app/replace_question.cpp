// SPDX-License-Identifier: MIT
#include "replace_question.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

bool MayWrite(QWidget* parent, const QString& title, const QString& chosen,
              const QString& written) {
    if (written == chosen || !QFileInfo::exists(written)) {
        return true;
    }
    QMessageBox ask(QMessageBox::Warning, title,
                    QCoreApplication::translate("ReplaceQuestion",
                                                "%1 existiert bereits.\nSoll es ersetzt werden?")
                        .arg(QDir::toNativeSeparators(written)),
                    QMessageBox::NoButton, parent);
    ask.setObjectName("ErsetzenFrage");
    QPushButton* replace = ask.addButton(QCoreApplication::translate("ReplaceQuestion", "Ersetzen"),
                                         QMessageBox::AcceptRole);
    QPushButton* keep = ask.addButton(QCoreApplication::translate("CycleSaving", "Abbrechen"),
                                      QMessageBox::RejectRole);
    // Nothing is replaced by a key pressed too soon.
    ask.setDefaultButton(keep);
    ask.exec();
    return ask.clickedButton() == replace;
}
