#include "ui/ui_services.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace zelqor {

namespace {

class DesktopServices final : public UiServices {
public:
    void show_message(QWidget* parent, const QString& text) override {
        QMessageBox::warning(parent, QStringLiteral("Zelqor"), text);
    }

    std::optional<QString> open_file(QWidget* parent, const QString& title) override {
        const QString path = QFileDialog::getOpenFileName(parent, title);
        if (path.isEmpty()) return std::nullopt;
        return path;
    }

    std::optional<QString> save_file(QWidget* parent, const QString& title,
                                     const QString& filter, const QString& suggested,
                                     const QString& suffix) override {
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        // Overwriting an existing file is the expected use; the dialog does not ask.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!suggested.isEmpty()) dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().first();
    }

    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override {
        const QColor colour = QColorDialog::getColor(initial, parent);
        if (!colour.isValid()) return std::nullopt;
        return colour;
    }

    void open_document(const QString& path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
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
