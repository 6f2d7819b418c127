#include "ui/ui_services.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include "ui/app_settings.h"

namespace zelqor {

namespace {

class DesktopServices final : public UiServices {
   public:
    void show_message(QWidget* parent, const QString& text) override {
        QMessageBox::warning(parent, QStringLiteral("Zelqor"), text);
    }

    std::optional<QString> open_file(QWidget* parent, const QString& title,
                                     const QString& filter) override {
        const QString path =
            QFileDialog::getOpenFileName(parent, title, last_folder(filter), filter);
        if (path.isEmpty()) return std::nullopt;
        remember_folder(filter, path);
        return path;
    }

    std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& suggested, const QString& suffix) override {
        QFileDialog dialog(parent, title, last_folder(filter), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        // Overwriting an existing file is the expected use; the dialog does not ask.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!suggested.isEmpty()) dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        remember_folder(filter, dialog.selectedFiles().first());
        return dialog.selectedFiles().first();
    }

    SaveAnswer ask_to_save(QWidget* parent, const QString& name) override {
        QMessageBox box(
            QMessageBox::Question, QStringLiteral("Zelqor"),
            QCoreApplication::translate("UiServices", "截面“%1”的输入已修改，是否保存？").arg(name),
            QMessageBox::NoButton, parent);
        QPushButton* save = box.addButton(QCoreApplication::translate("UiServices", "保存"),
                                          QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QCoreApplication::translate("UiServices", "不保存"),
                                             QMessageBox::DestructiveRole);
        box.addButton(QCoreApplication::translate("UiServices", "取消"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.exec();
        if (box.clickedButton() == save) return SaveAnswer::Save;
        if (box.clickedButton() == discard) return SaveAnswer::Discard;
        return SaveAnswer::Cancel;
    }

    bool ask(QWidget* parent, const QString& question, const QString& yes,
             const QString& no) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Zelqor"), question,
                        QMessageBox::NoButton, parent);
        QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(no, QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == accept;
    }

    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override {
        const QColor colour = QColorDialog::getColor(initial, parent);
        if (!colour.isValid()) return std::nullopt;
        return colour;
    }

    bool open_document(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }

    void restart_program(const QStringList& arguments) override {
        // The arguments go to the program as they are, through no shell.
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
        QCoreApplication::quit();
    }
};

UiServices* installed = nullptr;

}  // namespace

UiServices& ui_services() {
    static DesktopServices desktop;
    return installed ? *installed : desktop;
}

void set_ui_services(UiServices* services) { installed = services; }

}  // namespace zelqor
