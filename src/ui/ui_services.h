#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zelqor {

// The answers to "save the changes?".
enum class SaveAnswer { Save, Discard, Cancel };

// What a window asks of the person or the desktop: messages, file and colour dialogs, opening
// a document in the browser. The program shows real dialogs; tests install their own answers.
class UiServices {
   public:
    virtual ~UiServices() = default;

    // The program's one error message box.
    virtual void show_message(QWidget* parent, const QString& text) = 0;

    // A file to read; nothing when the person cancels. `filter` is a dialog filter, empty for
    // every file.
    virtual std::optional<QString> open_file(QWidget* parent, const QString& title,
                                             const QString& filter) = 0;

    // A file to write. `filter` is a dialog filter ("JPG图片 (*.jpg)"), `suggested` the name
    // offered, `suffix` the extension (without the dot) added to a name typed without one.
    virtual std::optional<QString> save_file(QWidget* parent, const QString& title,
                                             const QString& filter, const QString& suggested,
                                             const QString& suffix) = 0;

    // Asks whether to save the changed input of the section `name` before it is discarded.
    virtual SaveAnswer ask_to_save(QWidget* parent, const QString& name) = 0;

    // Asks `question` with the answers `yes` and `no` (the default); true for `yes`.
    virtual bool ask(QWidget* parent, const QString& question, const QString& yes,
                     const QString& no) = 0;

    // A colour, starting from `initial`; nothing when the person cancels.
    virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) = 0;

    // Opens a local document in the person's browser; false when no browser took it.
    virtual bool open_document(const QString& path) = 0;

    // Starts the program again with `arguments` (its windows closed already) and ends this run.
    virtual void restart_program(const QStringList& arguments) = 0;
};

// The services the windows use: the desktop's own until a test installs others.
UiServices& ui_services();

// Installs `services` (not owned) for the windows; nullptr restores the desktop's own.
void set_ui_services(UiServices* services);

}  // namespace zelqor
