// The window's colours under the desktop's palettes: the grey face over a light
// one, the desktop's own over a dark one, every text readable, followed live;
// and the form's shape at other scale factors and reading directions.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTest>

#include "tests/ui/shell_fixture.h"
#include "ui/contrast.h"
#include "ui/field_edit.h"

namespace {

QPalette MakePalette(const char* pszWindow, const char* pszText, const char* pszBase, const char* pszButton,
                     const char* pszHighlight, const char* pszHighlightedText)
{
    // The two-colour QPalette constructor takes the button colour first and the window colour
    // second, and derives the remaining roles from them; the loop then overrides text, base and
    // highlight roles.
    QPalette pal{ QColor(QLatin1String(pszButton)), QColor(QLatin1String(pszWindow)) };
    // Only the Active and Inactive groups get the given colours, so the Disabled group keeps
    // whatever the constructor derived.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        pal.setColor(group, QPalette::WindowText, QColor(QLatin1String(pszText)));
        pal.setColor(group, QPalette::Text, QColor(QLatin1String(pszText)));
        pal.setColor(group, QPalette::ButtonText, QColor(QLatin1String(pszText)));
        pal.setColor(group, QPalette::Base, QColor(QLatin1String(pszBase)));
        pal.setColor(group, QPalette::Highlight, QColor(QLatin1String(pszHighlight)));
        pal.setColor(group, QPalette::HighlightedText, QColor(QLatin1String(pszHighlightedText)));
    }
    return pal;
}

// One desktop palette under test; pszName labels every failure message, and bGreyFace selects
// which set of expectations the tests check.
struct DesktopPalette
{
    const char* pszName;
    QPalette pal;
    bool bGreyFace; // the program's own grey look
};

// The style's standard palette stands in for a light desktop; the other three are built from
// "#rrggbb" strings. Only the light and high contrast light entries expect the grey face.
std::vector<DesktopPalette> DesktopPalettes()
{
    return {
        { "light", QApplication::style()->standardPalette(), true },
        // As Adwaita-dark gives it through the GTK theme.
        { "dark", MakePalette("#353535", "#eeeeec", "#2d2d2d", "#3a3a3a", "#15539e", "#ffffff"), false },
        { "high contrast dark", MakePalette("#000000", "#ffffff", "#000000", "#000000", "#1aebff", "#000000"), false },
        { "high contrast light", MakePalette("#ffffff", "#000000", "#ffffff", "#ffffff", "#0000c0", "#ffffff"), true },
    };
}

// SetUp saves, and TearDown restores, the application palette and layout direction, because
// QApplication::setPalette and setLayoutDirection are process-wide and would otherwise carry into
// the tests that run after.
class CPaletteTest : public CShellTest
{
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        m_oldPalette = QApplication::palette();
        m_oldDirection = QApplication::layoutDirection();
    }

    void TearDown() override
    {
        CShellTest::TearDown();
        QApplication::setPalette(m_oldPalette);
        QApplication::setLayoutDirection(m_oldDirection);
    }

    // Every pair of text and background the form draws, at least 4.5 : 1; the
    // focus edge at least 3 : 1 against the face it is drawn on.
    void ExpectReadableForm(const char* pszName)
    {
        CMainView* pView = View();
        // m_crFace is the background the cells are painted with, so every cell text pair below is
        // measured against it.
        const QColor crFace = Access(pView).m_crFace;
        const QPalette& palView = pView->palette();
        struct Pair { const char* pszWhat; QColor crText, crBack; };
        std::vector<Pair> pairs = {
            { "cell text", palView.color(QPalette::Active, QPalette::Text), crFace },
            { "warned cell text", palView.color(QPalette::Active, QPalette::Text), pView->WarningColour() },
        };
        // Each label's text is checked against the colour of its own background role, whatever
        // that role is.
        for (QLabel* pLabel : pView->findChildren<QLabel*>())
            pairs.push_back({ "label", pLabel->palette().color(QPalette::WindowText),
                              pLabel->palette().color(pLabel->backgroundRole()) });
        for (QWidget* pButton : std::initializer_list<QWidget*>{ Access(pView).m_buttonUpdate, Access(pView).m_comboRows })
            pairs.push_back({ "button", pButton->palette().color(QPalette::ButtonText),
                              pButton->palette().color(QPalette::Button) });
        const QPalette& palList = Access(pView).m_listMatrices->palette();
        // The list's text colour first goes through ReadableOn with a 4.5 target against the
        // list's base, and the result is what is checked; the check therefore fails if that
        // adjusted colour still falls short on the base.
        pairs.push_back({ "list line", ReadableOn(palList.color(QPalette::Text), palList.color(QPalette::Base), 4.5),
                          palList.color(QPalette::Base) });
        // A failure names the palette, the kind of pair and both colours in hex, so a broken pair
        // can be found without a debugger.
        for (const Pair& pair : pairs)
            EXPECT_GE(ContrastRatio(pair.crText, pair.crBack), 4.5)
                << pszName << ": " << pair.pszWhat << " " << pair.crText.name().toStdString() << " on "
                << pair.crBack.name().toStdString();
        // The focus edge is a line rather than text, so it is held to the lower 3 : 1 ratio
        // against the face.
        EXPECT_GE(ContrastRatio(Access(pView).m_crFocus, crFace), 3.0) << pszName;

        // The toolbar's pictures are drawn in ink that reads on the toolbar.
        const QImage picture = Action(ID_OPERATIONS_INVERSE)->icon().pixmap(24, 24).toImage();
        const QColor crToolbar = Frame()->GetToolBar()->palette().color(QPalette::Window);
        // dBest starts at 1, the lowest ratio any two colours can have. Only fully opaque pixels
        // count, so blended edge pixels are ignored, and one pixel reaching 4.5 : 1 is enough for
        // the picture to pass.
        double dBest = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255)
                    dBest = std::max(dBest, ContrastRatio(picture.pixelColor(x, y), crToolbar));
        EXPECT_GE(dBest, 4.5) << pszName << ": toolbar picture";

        // What is painted is what was measured: an enabled cell's inside.
        Frame()->GetActiveView()->GetDlgItem(IDC_DESCRIPTION)->setFocus();
        // The cell is focused first, so the sample is taken in the focused state; the sampled
        // pixel sits 4 pixels in from the right edge at mid-height, inside both the border and the
        // focus edge.
        const QImage cell = pView->GetDlgItem(IDC_DESCRIPTION)->grab().toImage();
        EXPECT_EQ(cell.pixelColor(cell.width() - 4, cell.height() / 2).name(), crFace.name()) << pszName;
    }

    QPalette m_oldPalette;
    Qt::LayoutDirection m_oldDirection = Qt::LeftToRight;
};

} // namespace

TEST_F(CPaletteTest, TheFormIsReadableUnderLightDarkAndHighContrastPalettes)
{
    // The grey face is RGB 192, 192, 192, and light palettes are expected to be replaced by it.
    const QColor crGrey(192, 192, 192);
    for (const DesktopPalette& desktop : DesktopPalettes()) {
        // The palette is set before StartApp, so the application starts under it rather than
        // switching to it afterwards.
        QApplication::setPalette(desktop.pal);
        StartApp();
        const QPalette& pal = Frame()->palette();
        if (desktop.bGreyFace) {
            // Under a grey face the Disabled group is grey as well, not just Active and Inactive.
            for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
                EXPECT_EQ(pal.color(group, QPalette::Window), crGrey) << desktop.pszName;
                EXPECT_EQ(pal.color(group, QPalette::Button), crGrey) << desktop.pszName;
            }
            EXPECT_EQ(pal.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black)) << desktop.pszName;
            EXPECT_EQ(Access(View()).m_crFace, crGrey) << desktop.pszName;
        } else {
            // The desktop's own colours, in every window alike.
            EXPECT_EQ(pal.color(QPalette::Window), desktop.pal.color(QPalette::Window)) << desktop.pszName;
            EXPECT_EQ(pal.color(QPalette::Base), desktop.pal.color(QPalette::Base)) << desktop.pszName;
        }
        ExpectReadableForm(desktop.pszName);
    }
}

TEST_F(CPaletteTest, APaletteChangeWhileRunningIsFollowedByTheFormAndEveryWindow)
{
    const std::vector<DesktopPalette> desktops = DesktopPalettes();
    // The test starts under the light palette and then switches to dark and back while the
    // application runs.
    QApplication::setPalette(desktops[0].pal);
    StartApp();
    const QColor crGrey(192, 192, 192);
    ASSERT_EQ(Access(View()).m_crFace, crGrey);

    // A window made later takes the face too.
    QMessageBox box(Frame());
    box.ensurePolished();
    EXPECT_EQ(box.palette().color(QPalette::Window), crGrey);

    QApplication::setPalette(desktops[1].pal);
    for (QWidget* pWnd : std::initializer_list<QWidget*>{ Frame(), &box })
        EXPECT_EQ(pWnd->palette().color(QPalette::Window), desktops[1].pal.color(QPalette::Window));
    // After a switch to a non-grey palette, the face follows the desktop's Button colour, not its
    // Window colour.
    EXPECT_EQ(Access(View()).m_crFace, desktops[1].pal.color(QPalette::Button));
    ExpectReadableForm("dark, switched to");

    // Returning to light restores grey on the frame, on the later box and on the view's face
    // alike.
    QApplication::setPalette(desktops[0].pal);
    EXPECT_EQ(Frame()->palette().color(QPalette::Window), crGrey);
    EXPECT_EQ(box.palette().color(QPalette::Window), crGrey);
    EXPECT_EQ(Access(View()).m_crFace, crGrey);
}

// Borders drawn as lines broke at the corners between device pixels: at every
// scale factor the outermost ring of device pixels is the frame colour, and
// the focused cell's edge is whole all round.
TEST_F(CPaletteTest, CellBordersAreWholeAtScaleFactorsOneToTwo)
{
    StartApp();
    // A 2 × 2 matrix is loaded so that Cell(1, 1) lies inside it and is enabled, which the
    // assertion below relies on.
    Doc().m_matrix[0] = CMatrix(2, 2);
    View()->OnUpdate();
    QWidget* pCell = View()->Cell(1, 1);
    ASSERT_TRUE(pCell->isEnabled());
    pCell->setFocus();
    // The focus must really land on the cell, or the focus edge would not be painted and the
    // second ring check would be meaningless.
    ASSERT_EQ(QApplication::focusWidget(), pCell);
    const QColor crFrame = Access(View()).m_crFrame;
    const QColor crFocus = Access(View()).m_crFocus;
    for (const qreal dpr : { 1.0, 1.5, 2.0 }) {
        // The image is sized in device pixels; for example, a 60 × 24 cell at 1.5 gives a 90 × 36
        // image. setDevicePixelRatio then lets render paint in logical coordinates scaled to fit.
        QImage image(pCell->size() * dpr, QImage::Format_ARGB32);
        image.setDevicePixelRatio(dpr);
        // Magenta fills the image first, so any device pixel the cell leaves unpainted shows up as
        // a wrong colour in the ring check.
        image.fill(Qt::magenta);
        pCell->render(&image);
        const int w = image.width(), h = image.height();
        // Counts the pixels in the ring nInset device pixels in from the edge, across the top and
        // bottom rows and down the left and right columns, that are not cr. Corners are visited
        // twice, which only affects the count, not whether it is zero.
        auto expectRing = [&](int nInset, const QColor& cr, const char* pszWhat) {
            int nWrong = 0;
            for (int x = nInset; x < w - nInset; ++x)
                nWrong += (image.pixelColor(x, nInset) != cr) + (image.pixelColor(x, h - 1 - nInset) != cr);
            for (int y = nInset; y < h - nInset; ++y)
                nWrong += (image.pixelColor(nInset, y) != cr) + (image.pixelColor(w - 1 - nInset, y) != cr);
            EXPECT_EQ(nWrong, 0) << pszWhat << " at scale " << dpr;
        };
        expectRing(0, crFrame, "border");
        // The focus ring sits just inside the border, at the border's width rounded to whole
        // device pixels: 1.0 gives 1, 1.5 gives 2, and 2.0 gives 2, since 2.5 truncates to 2.
        expectRing(static_cast<int>(dpr + 0.5), crFocus, "focus edge");
    }
}

TEST_F(CPaletteTest, UnderARightToLeftLanguageTheFormIsMirrored)
{
    StartApp();
    CMainView* pView = View();
    // The left-to-right geometry is recorded first, to check the mirrored positions now and the
    // exact return later.
    const QRect rcFirst = pView->Cell(1, 1)->geometry(), rcLast = pView->Cell(1, 8)->geometry();
    const QRect rcUpdate = Access(pView).m_buttonUpdate->geometry(), rcRestore = Access(pView).m_buttonRestore->geometry();
    ASSERT_LT(rcFirst.x(), rcLast.x());

    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    const int cx = pView->width();
    // Mirroring maps x to width − right − 1. For example, with a view 400 wide and a cell at x 10
    // that is 50 wide (right 59), the cell moves to x 340 and so ends at 389.
    EXPECT_EQ(pView->Cell(1, 1)->geometry(), QRect(cx - rcFirst.right() - 1, rcFirst.y(), rcFirst.width(), rcFirst.height()));
    EXPECT_GT(pView->Cell(1, 1)->x(), pView->Cell(1, 8)->x());
    EXPECT_GT(Access(pView).m_buttonUpdate->x(), Access(pView).m_buttonRestore->x());
    // Labels keep to the side of their selectors whatever their text's direction.
    auto* pLabel = pView->findChild<QLabel*>(QStringLiteral("columnsLabel"));
    ASSERT_NE(pLabel, nullptr);
    // Under right-to-left, the label is expected to be right-aligned so that it stays beside its
    // selector.
    EXPECT_EQ(pLabel->alignment() & (Qt::AlignLeft | Qt::AlignRight), Qt::AlignRight);

    // And back, to the very pixel.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    EXPECT_EQ(pView->Cell(1, 1)->geometry(), rcFirst);
    EXPECT_EQ(Access(pView).m_buttonUpdate->geometry(), rcUpdate);
    EXPECT_EQ(Access(pView).m_buttonRestore->geometry(), rcRestore);
}
