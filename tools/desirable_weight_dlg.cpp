/*
 * Recommends a weight for a height, sex and frame size by interpolating between two tables of
 * pounds. OnInitDialog loads the three stored choices, shows them, and then binds the spins and
 * connects the sex buttons. Each of these changes one member and ends in ShowRecommendedWeight,
 * which recomputes the weight from all three. OnOK stores the choices, not the weight.
 */
#include "tools/desirable_weight_dlg.h"

#include <QAbstractButton>
#include <QRadioButton>

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/strings/string_table.h"

namespace {

enum : int {
    IDC_TEXTHEIGHT = 160,
    IDC_SPINHEIGHT = 161,
    IDC_MALE = 162,
    IDC_FEMALE = 163,
    IDC_RECOMMENDED = 167,
    IDC_TEXTFRAME = 179,
    IDC_SPINFRAME = 180,
};

// The weight tables hold the values at exactly these two heights, so changing a bound means
// changing its table too.
constexpr int kMinHeight = 57, kMaxHeight = 75;
constexpr int kSmallFrame = 0, kLargeFrame = 2;

// Indexed by the frame number, so the order must match kSmallFrame to kLargeFrame and the order
// within the weight tables.
const char* const kFrameWords[] = {"small", "medium", "large"};

// Pounds at the shortest and the tallest height, entry sex * 3 + frame:
// male small, medium, large, then female small, medium, large.
constexpr std::int16_t kWeightAtMinHeight[6] = {115, 118, 125, 99, 106, 115};
constexpr std::int16_t kWeightAtMaxHeight[6] = {157, 166, 176, 147, 157, 167};

// The weight grows linearly over the height range, in whole pounds.
int RecommendedWeight(int height, int sex, int frame)
{
    // Sex must be 0 or 1 and frame 0 to 2 to stay inside the six entries. A medium female frame is
    // 1 * 3 + 1 = 4, which runs from 106 to 157 pounds.
    const int entry = sex * 3 + frame;
    const int low = kWeightAtMinHeight[entry];
    const int high = kWeightAtMaxHeight[entry];
    // Multiplying before dividing keeps the slope: a medium male at 66 inches gets 118 + 48 * 9 /
    // 18 = 142. Fractions are dropped, so a small male at 58 inches gets 115 + 42 / 18 = 117. At
    // 75 inches the result is exactly the upper table's value.
    return low + (high - low) * (height - kMinHeight) / (kMaxHeight - kMinHeight);
}

// Gives both spins the same look and delay, so a change here affects height and frame alike.
void SetUpSpin(CSpinButton& spin)
{
    spin.SetProperty(LoadString(CSpinButton::IDS_DELAY), 150);
    spin.SetProperty(LoadString(CSpinButton::IDS_SPINORIENTATION), 1);
    spin.SetProperty(LoadString(CSpinButton::IDS_FORECOLOR), 0x00FF00FF);
    spin.SetProperty(LoadString(CSpinButton::IDS_BORDERTHICKNESS), 1);
    spin.SetProperty(LoadString(CSpinButton::IDS_TDTHICKNESS), 2);
}

}  // namespace

CDesirableWeightDlg::CDesirableWeightDlg(QWidget* parent) : CDialog(101, parent) {}

bool CDesirableWeightDlg::OnInitDialog()
{
    CenterWindow();
    const CProfileFile profile = ProgramProfile();
    m_height = static_cast<std::uint16_t>(ReadSetting(profile, Setting::RecommendedHeight));
    ShowHeight();
    m_sex = static_cast<std::int16_t>(ReadSetting(profile, Setting::RecommendedSex));
    // Here 0 is male and 1 is female, the reverse of the numbers in CBodyMassIndexDlg, so values
    // can't be passed between the two dialogs.
    Item<QRadioButton>(m_sex != 0 ? IDC_FEMALE : IDC_MALE)->setChecked(true);
    m_frame = static_cast<std::uint16_t>(ReadSetting(profile, Setting::RecommendedFrame));
    ShowFrame();

    auto* heightSpin = Item<CSpinButton>(IDC_SPINHEIGHT);
    auto* frameSpin = Item<CSpinButton>(IDC_SPINFRAME);
    SetUpSpin(*heightSpin);
    SetUpSpin(*frameSpin);
    // A new height changes its own text and the weight, so both are refreshed; the frame text
    // stays as it is.
    BindSpinToValue(*heightSpin, m_height, kMinHeight, kMaxHeight, [this] {
        ShowHeight();
        ShowRecommendedWeight();
    });
    BindSpinToValue(*frameSpin, m_frame, kSmallFrame, kLargeFrame, [this] {
        ShowFrame();
        ShowRecommendedWeight();
    });
    // The lambda captures this and is copied into both connections below, so it outlives
    // OnInitDialog without referring to its locals.
    const auto chooseSex = [this](std::int16_t sex) {
        m_sex = sex;
        ShowRecommendedWeight();
    };
    connect(Item<QAbstractButton>(IDC_MALE), &QAbstractButton::clicked, this, [chooseSex] { chooseSex(0); });
    connect(Item<QAbstractButton>(IDC_FEMALE), &QAbstractButton::clicked, this, [chooseSex] { chooseSex(1); });

    // The weight waits until height, sex and frame are all loaded, because the table lookup needs
    // the three together.
    ShowRecommendedWeight();
    return true;
}

void CDesirableWeightDlg::ShowHeight()
{
    SetDlgItemText(IDC_TEXTHEIGHT, QString::fromStdString(FeetInchesText(m_height)));
}

void CDesirableWeightDlg::ShowFrame()
{
    // The frame is used directly as an index, so it must be 0, 1 or 2.
    SetDlgItemText(IDC_TEXTFRAME, QString::fromLatin1(kFrameWords[m_frame]));
}

void CDesirableWeightDlg::ShowRecommendedWeight()
{
    // The weight is computed afresh on each call and not stored, so it can't fall behind the
    // members.
    SetDlgItemText(IDC_RECOMMENDED, QString::number(RecommendedWeight(m_height, m_sex, m_frame)));
}

void CDesirableWeightDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::RecommendedHeight, m_height);
    WriteSetting(profile, Setting::RecommendedFrame, m_frame);
    WriteSetting(profile, Setting::RecommendedSex, m_sex);
    CDialog::OnOK();
}
