#include "calculators/System3Dlg.h"

#include "numbers/Messages.h"
#include "numbers/ResultText.h"
#include "res/resource.h"

namespace {
using D = CSystem3Dlg;
} // namespace

// clang-format off
const COperand<CSystem3Dlg> CSystem3Dlg::kOperands[12] = {
    // name  spoken               field    magnitude   "+"           sign
    {"a11",  "Коэффициент a11",   IDC_A11, &D::m_dA11, IDC_PLUS_A11, &D::m_nSignA11},
    {"a12",  "Коэффициент a12",   IDC_A12, &D::m_dA12, IDC_PLUS_A12, &D::m_nSignA12},
    {"a13",  "Коэффициент a13",   IDC_A13, &D::m_dA13, IDC_PLUS_A13, &D::m_nSignA13},
    {"a21",  "Коэффициент a21",   IDC_A21, &D::m_dA21, IDC_PLUS_A21, &D::m_nSignA21},
    {"a22",  "Коэффициент a22",   IDC_A22, &D::m_dA22, IDC_PLUS_A22, &D::m_nSignA22},
    {"a23",  "Коэффициент a23",   IDC_A23, &D::m_dA23, IDC_PLUS_A23, &D::m_nSignA23},
    {"a31",  "Коэффициент a31",   IDC_A31, &D::m_dA31, IDC_PLUS_A31, &D::m_nSignA31},
    {"a32",  "Коэффициент a32",   IDC_A32, &D::m_dA32, IDC_PLUS_A32, &D::m_nSignA32},
    {"a33",  "Коэффициент a33",   IDC_A33, &D::m_dA33, IDC_PLUS_A33, &D::m_nSignA33},
    {"k1",   "Свободный член k1", IDC_K1,  &D::m_dK1,  IDC_PLUS_K1,  &D::m_nSignK1},
    {"k2",   "Свободный член k2", IDC_K2,  &D::m_dK2,  IDC_PLUS_K2,  &D::m_nSignK2},
    {"k3",   "Свободный член k3", IDC_K3,  &D::m_dK3,  IDC_PLUS_K3,  &D::m_nSignK3},
};

// OnAnswer sets all four texts on both of its paths. A result added here needs a value, or an
// explicit emptying, on each path, or its old text stays on the form.
const CResultField<CSystem3Dlg> CSystem3Dlg::kResults[4] = {
    // name  spoken           field    text
    {"Det",  "Определитель",  IDC_DET, &D::m_strDet},
    {"X",    "Неизвестное X", IDC_X,   &D::m_strX},
    {"Y",    "Неизвестное Y", IDC_Y,   &D::m_strY},
    {"Z",    "Неизвестное Z", IDC_Z,   &D::m_strZ},
};
// clang-format on

CSystem3Dlg::CSystem3Dlg(CWnd* pParent) : CDialog(IDD_SYSTEM3, pParent) {}

CSystem3Dlg::~CSystem3Dlg() = default;

// Called through UpdateData: TRUE reads the controls into the members, FALSE writes the members to
// the controls. Both directions cover operands and results alike.
void CSystem3Dlg::DoDataExchange(CDataExchange* pDX)
{
    // Operand by operand, each magnitude with its check and then its sign; then the results.
    DDX_Operands(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
}

// clang-format off
BEGIN_MESSAGE_MAP(CSystem3Dlg, CDialog)
    ON_EN_CHANGE(IDC_A11, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A12, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A13, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A21, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A22, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A23, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A31, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A32, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_A33, OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K1,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K2,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_K3,  OnChangeMagnitude)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

void CSystem3Dlg::OnChangeMagnitude()
{
    // The message map ties only the twelve edit fields to this handler. A newly chosen sign causes
    // no read of its own here; it is picked up by a later one, such as the read that starts
    // OnAnswer.
    UpdateData(TRUE);
}

void CSystem3Dlg::OnAnswer()
{
    UpdateData(TRUE);
    // Solved once, for these fields and the working alike; no determinant to divide by leaves
    // the results without values.
    const Working& solution = m_working.Solve();
    if (!solution.Result("Det").hasValue) {
        // Nothing to divide by: the unknowns are emptied, so no old answer stands beside the
        // message.
        UpdateData(TRUE);
        m_strDet = kZeroDeterminant;
        m_strX.Empty();
        m_strY.Empty();
        m_strZ.Empty();
        UpdateData(FALSE);
        return;
    }
    const CString x = ResultText(solution.Result("X").value);
    const CString y = ResultText(solution.Result("Y").value);
    const CString z = ResultText(solution.Result("Z").value);
    const CString det = ResultText(solution.Result("Det").value);
    UpdateData(TRUE);
    m_strX = x;
    m_strY = y;
    m_strZ = z;
    m_strDet = det;
    UpdateData(FALSE);
}
