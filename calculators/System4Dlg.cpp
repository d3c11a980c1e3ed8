#include "calculators/System4Dlg.h"

#include "numbers/Messages.h"
#include "numbers/ResultText.h"
#include "res/resource.h"

namespace {
using D = CSystem4Dlg;
} // namespace

// clang-format off
const COperand<CSystem4Dlg> CSystem4Dlg::kOperands[20] = {
    // name  spoken               field    magnitude   "+"           sign
    {"a11",  "Коэффициент a11",   IDC_A11, &D::m_dA11, IDC_PLUS_A11, &D::m_nSignA11},
    {"a12",  "Коэффициент a12",   IDC_A12, &D::m_dA12, IDC_PLUS_A12, &D::m_nSignA12},
    {"a13",  "Коэффициент a13",   IDC_A13, &D::m_dA13, IDC_PLUS_A13, &D::m_nSignA13},
    {"a14",  "Коэффициент a14",   IDC_A14, &D::m_dA14, IDC_PLUS_A14, &D::m_nSignA14},
    {"a21",  "Коэффициент a21",   IDC_A21, &D::m_dA21, IDC_PLUS_A21, &D::m_nSignA21},
    {"a22",  "Коэффициент a22",   IDC_A22, &D::m_dA22, IDC_PLUS_A22, &D::m_nSignA22},
    {"a23",  "Коэффициент a23",   IDC_A23, &D::m_dA23, IDC_PLUS_A23, &D::m_nSignA23},
    {"a24",  "Коэффициент a24",   IDC_A24, &D::m_dA24, IDC_PLUS_A24, &D::m_nSignA24},
    {"a31",  "Коэффициент a31",   IDC_A31, &D::m_dA31, IDC_PLUS_A31, &D::m_nSignA31},
    {"a32",  "Коэффициент a32",   IDC_A32, &D::m_dA32, IDC_PLUS_A32, &D::m_nSignA32},
    {"a33",  "Коэффициент a33",   IDC_A33, &D::m_dA33, IDC_PLUS_A33, &D::m_nSignA33},
    {"a34",  "Коэффициент a34",   IDC_A34, &D::m_dA34, IDC_PLUS_A34, &D::m_nSignA34},
    {"a41",  "Коэффициент a41",   IDC_A41, &D::m_dA41, IDC_PLUS_A41, &D::m_nSignA41},
    {"a42",  "Коэффициент a42",   IDC_A42, &D::m_dA42, IDC_PLUS_A42, &D::m_nSignA42},
    {"a43",  "Коэффициент a43",   IDC_A43, &D::m_dA43, IDC_PLUS_A43, &D::m_nSignA43},
    {"a44",  "Коэффициент a44",   IDC_A44, &D::m_dA44, IDC_PLUS_A44, &D::m_nSignA44},
    {"k1",   "Свободный член k1", IDC_K1,  &D::m_dK1,  IDC_PLUS_K1,  &D::m_nSignK1},
    {"k2",   "Свободный член k2", IDC_K2,  &D::m_dK2,  IDC_PLUS_K2,  &D::m_nSignK2},
    {"k3",   "Свободный член k3", IDC_K3,  &D::m_dK3,  IDC_PLUS_K3,  &D::m_nSignK3},
    {"k4",   "Свободный член k4", IDC_K4,  &D::m_dK4,  IDC_PLUS_K4,  &D::m_nSignK4},
};

// M's field comes first: it is bound before the determinant and the other unknowns.
const CResultField<CSystem4Dlg> CSystem4Dlg::kResults[5] = {
    // name  spoken           field    text
    {"M",    "Неизвестное M", IDC_M,   &D::m_strM},
    {"Det",  "Определитель",  IDC_DET, &D::m_strDet},
    {"X",    "Неизвестное X", IDC_X,   &D::m_strX},
    {"Y",    "Неизвестное Y", IDC_Y,   &D::m_strY},
    {"Z",    "Неизвестное Z", IDC_Z,   &D::m_strZ},
};
// clang-format on

CSystem4Dlg::CSystem4Dlg(CWnd* pParent) : CDialog(IDD_SYSTEM4, pParent) {}

CSystem4Dlg::~CSystem4Dlg() = default;

void CSystem4Dlg::DoDataExchange(CDataExchange* pDX)
{
    // Operand by operand, each magnitude with its check and then its sign; then the results.
    DDX_Operands(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
}

// clang-format off
BEGIN_MESSAGE_MAP(CSystem4Dlg, CDialog)
    ON_EN_CHANGE(IDC_A11, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A12, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A13, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A14, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A21, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A22, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A23, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A24, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A31, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A32, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A33, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A34, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A41, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A42, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A43, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A44, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K1,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K2,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K3,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K4,  OnChangeMagnitude)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

void CSystem4Dlg::OnChangeMagnitude()
{
    UpdateData(TRUE);
}

void CSystem4Dlg::OnAnswer()
{
    UpdateData(TRUE);
    // Solved once, for these fields and the working alike; no determinant to divide by leaves
    // the results without values.
    const Working& solution = m_working.Solve();
    if (!solution.Result("Det").hasValue) {
        // Only the determinant field says so; the unknowns keep whatever they showed.
        UpdateData(TRUE);
        m_strDet = kZeroDeterminant;
        UpdateData(FALSE);
        return;
    }
    // Read again once everything is computed; then each result is written into its text
    // before the next is converted, the determinant last.
    UpdateData(TRUE);
    m_strX = ResultText(solution.Result("X").value);
    m_strY = ResultText(solution.Result("Y").value);
    m_strZ = ResultText(solution.Result("Z").value);
    m_strM = ResultText(solution.Result("M").value);
    m_strDet = ResultText(solution.Result("Det").value);
    UpdateData(FALSE);
}
