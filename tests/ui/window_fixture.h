#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

#include "ui/app_windows.h"
#include "ui/ui_services.h"

// Number of pixels of `colour` (0xRRGGBB) in a picture.
int count_colour(const QImage& picture, QRgb colour);

// Answers the windows' dialogs without a person and keeps every message shown.
class FakeServices : public zelqor::UiServices {
   public:
    QStringList messages;
    QStringList opened_documents;
    bool browser = true;  // whether a browser takes the documents the windows open
    std::deque<std::optional<QString>> file_answers;  // next open/save dialog answers
    std::deque<std::optional<QColor>> colour_answers;
    std::deque<zelqor::SaveAnswer> save_answers;  // next answers to "save the changes?"
    QStringList save_questions;                   // the section names those questions named
    QStringList save_suggestions;                 // the names the save dialogs offered
    std::deque<bool> ask_answers;                 // next answers to other questions
    QStringList questions;                        // the questions those answered
    std::optional<QStringList> restarted;         // the arguments of a restart asked for

    void show_message(QWidget*, const QString& text) override { messages << text; }
    std::optional<QString> open_file(QWidget*, const QString&, const QString&) override {
        return next_file();
    }
    std::optional<QString> save_file(QWidget*, const QString&, const QString&,
                                     const QString& suggested, const QString&) override {
        save_suggestions << suggested;
        return next_file();
    }
    zelqor::SaveAnswer ask_to_save(QWidget*, const QString& name) override {
        if (save_answers.empty()) throw std::logic_error("unexpected question to save");
        save_questions << name;
        auto answer = save_answers.front();
        save_answers.pop_front();
        return answer;
    }
    bool ask(QWidget*, const QString& question, const QString&, const QString&) override {
        if (ask_answers.empty()) {
            throw std::logic_error("unexpected question: " + question.toStdString());
        }
        questions << question;
        const bool answer = ask_answers.front();
        ask_answers.pop_front();
        return answer;
    }
    std::optional<QColor> choose_colour(QWidget*, const QColor&) override {
        if (colour_answers.empty()) throw std::logic_error("unexpected colour dialog");
        auto answer = colour_answers.front();
        colour_answers.pop_front();
        return answer;
    }
    bool open_document(const QString& path) override {
        opened_documents << path;
        return browser;
    }
    void restart_program(const QStringList& arguments) override { restarted = arguments; }

   private:
    std::optional<QString> next_file() {
        if (file_answers.empty()) throw std::logic_error("unexpected file dialog");
        auto answer = file_answers.front();
        file_answers.pop_front();
        return answer;
    }
};

// The program's three windows with FakeServices installed, the main window shown offscreen
// and its start-up chains finished.
class WindowFixture {
   public:
    WindowFixture();
    ~WindowFixture();

    FakeServices services;
    zelqor::TForm1& form() { return windows_->form1; }
    zelqor::TForm2& result_window() { return windows_->form2; }
    zelqor::TForm3& about_box() { return windows_->form3; }

    // Waits until no chain runs; false after a minute.
    bool wait_idle();

    template <class T>
    T* control(const QString& name) {
        T* c = form().findChild<T*>(name);
        if (!c) throw std::logic_error("no control " + name.toStdString());
        return c;
    }
    // The picture a picture control shows.
    QImage picture(const QString& image_name);
    QString text(const QString& edit_name) { return control<QLineEdit>(edit_name)->text(); }
    void type(const QString& edit_name, const QString& text) {
        control<QLineEdit>(edit_name)->setText(text);
    }
    void tick(const QString& check_box_name, bool on) {
        control<QCheckBox>(check_box_name)->setChecked(on);
    }
    // What a person does: picks a page tab, an item of a drop-down list, a button, a menu item.
    void select_page(int index);
    void choose(const QString& combo_name, int index);
    void click(const QString& button_name);
    void trigger(const QString& menu_item_name);

   private:
    std::unique_ptr<zelqor::AppWindows> windows_;
};
