#pragma once
#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace zelqor {

class HandlerRunner;

// The result window "分析结果": the key points of the curves as a fixed-width text, which the
// person copies or saves.
class TForm2 : public QWidget {
    Q_OBJECT
   public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The report text, one entry per line.
    QStringList lines() const;
    // Replaces the text with `lines` and brings the window forward.
    void show_lines(const QStringList& lines);

   public slots:
    void copy_text();  // copies the text to the clipboard
    void save_text();  // saves the text to a file

   private:
    HandlerRunner* runner_;
    QPlainTextEdit* memo_;
    QString last_file_ = QStringLiteral("result.txt");  // offered by the next save
};

}  // namespace zelqor
