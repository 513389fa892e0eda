/*
 * Shows a plain window of stock Qt widgets, a labelled text box and a button, and runs until it is
 * closed.
 */
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
    const QApplication qt(argc, argv);
    QWidget form;
    form.setWindowTitle("bare form");
    auto* layout = new QFormLayout(&form);
    layout->addRow("电压(V)", new QLineEdit("12"));
    layout->addRow(new QPushButton("确定"));
    form.resize(718, 558);
    form.show();
    return QApplication::exec();
}
