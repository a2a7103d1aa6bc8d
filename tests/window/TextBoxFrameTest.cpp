// SPDX-License-Identifier: GPL-3.0-or-later
// The text boxes' frames rendered at the usual scale factors: one device
// pixel wide on every side, inside the box's rectangle, with nothing drawn
// outside it, and so is the focus highlight.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "engine/NumberFormat.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"

using pi::testing::Control;

namespace {

// The window drawn at `ratio` device pixels per logical pixel.
QImage Render(QWidget& window, qreal ratio) {
    QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

// The device pixels of one row (or column) of the image, from `from` to
// `to`, both included.
QList<QRgb> Line(const QImage& image, bool row, int at, int from, int to) {
    QList<QRgb> pixels;
    for (int k = from; k <= to; ++k) {
        pixels.append(row ? image.pixel(k, at) : image.pixel(at, k));
    }
    return pixels;
}

// Checks one line through a box, which starts and ends two device pixels
// outside the box's rectangle: on each side, one device pixel of `frame`
// inside the rectangle, the base colour next to it on the inside, and on the
// outside what lies beyond the box, not a trace of the frame.
QString CheckLine(const QList<QRgb>& pixels, QRgb frame, QRgb base) {
    const qsizetype first = pixels.indexOf(frame);
    const qsizetype last = pixels.lastIndexOf(frame);
    if (first < 0 || last - first < 3) {
        return QStringLiteral("no frame on both sides");
    }
    if (first < 2 || last > pixels.size() - 3) {
        return QStringLiteral("the frame lies outside the box");
    }
    if (pixels[first + 1] != base || pixels[last - 1] != base) {
        return QStringLiteral("the frame is wider than a device pixel");
    }
    if (pixels[first - 1] != pixels[first - 2] || pixels[last + 1] != pixels[last + 2]) {
        return QStringLiteral("something is drawn just outside the frame");
    }
    return {};
}

// What is wrong with the frame of `edit` in `image`, drawn at `ratio`
// device pixels per logical pixel; empty when nothing is.
QString CheckBox(const QImage& image, qreal ratio, const QLineEdit& edit, bool focused) {
    const QPalette& palette = edit.palette();
    const QRgb frame = palette.color(focused ? QPalette::Highlight : QPalette::Mid).rgb();
    const QRgb base = palette.color(QPalette::Base).rgb();

    // The box's device pixels, and two more on each side.
    const QRectF rect = QRectF(edit.geometry());
    const int left = static_cast<int>(std::floor(rect.left() * ratio)) - 2;
    const int right = static_cast<int>(std::ceil((rect.left() + rect.width()) * ratio)) + 1;
    const int top = static_cast<int>(std::floor(rect.top() * ratio)) - 2;
    const int bottom = static_cast<int>(std::ceil((rect.top() + rect.height()) * ratio)) + 1;
    const int middleRow = static_cast<int>(rect.center().y() * ratio);
    // Right of the text cursor, where an empty box shows its base colour.
    const int column = static_cast<int>((rect.left() + rect.width() * 0.75) * ratio);

    const QString across = CheckLine(Line(image, true, middleRow, left, right), frame, base);
    if (!across.isEmpty()) {
        return "across: " + across;
    }
    const QString down = CheckLine(Line(image, false, column, top, bottom), frame, base);
    return down.isEmpty() ? down : "down: " + down;
}

}  // namespace

class TextBoxFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pi::testing::VerifyScaleFactor(); }

    void init() {
        form_ = std::make_unique<pi::Form1>(pi::CommaFormat(), notifier_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void framesAreOneDevicePixelInsideTheBox_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focused");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const char* box : {"Griglia_1", "Policy_1", "Vs_1", "Delta"}) {
                for (const bool focused : {false, true}) {
                    QTest::addRow("%s at %.2f%s", box, ratio, focused ? ", focused" : "")
                        << ratio << QString::fromLatin1(box) << focused;
                }
            }
        }
    }
    void framesAreOneDevicePixelInsideTheBox() {
        QFETCH(qreal, ratio);
        QFETCH(QString, box);
        QFETCH(bool, focused);
        auto* edit = Control<QLineEdit>(*form_, box);
        QVERIFY(edit->text().isEmpty());
        if (focused) {
            edit->setFocus();
            QVERIFY(edit->hasFocus());
        }
        QCOMPARE(CheckBox(Render(*form_, ratio), ratio, *edit, focused), QString());
    }

    // The same as the window shows itself on a scaled screen: run with
    // QT_SCALE_FACTOR set to each of the ratios above.
    void framesOnAScaledScreenAreOneDevicePixel_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : {"Griglia_1", "Policy_1", "Vs_99", "Delta", "Init"}) {
            QTest::newRow(box) << QString::fromLatin1(box);
        }
    }
    void framesOnAScaledScreenAreOneDevicePixel() {
        QFETCH(QString, box);
        auto* edit = Control<QLineEdit>(*form_, box);
        edit->setText(QString());
        const qreal ratio = form_->devicePixelRatioF();
        const QImage image = form_->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(CheckBox(image, ratio, *edit, false), QString());
    }

  private:
    pi::testing::RecordingNotifier notifier_;
    std::unique_ptr<pi::Form1> form_;
};

QTEST_MAIN(TextBoxFrameTest)
#include "TextBoxFrameTest.moc"
