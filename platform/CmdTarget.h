#pragma once

#include "platform/WinTypes.h"

#include <span>
#include <type_traits>

class CCmdTarget;

// One message as it travels through a message map.
struct CMsgArgs
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

using AFX_THUNK = void (*)(CCmdTarget*, CMsgArgs&);

// A row of a message map: a window message (with, for WM_COMMAND, its notification code and
// the control or command number it serves, or the list of command numbers) and the handler it
// reaches.
struct CMessageEntry
{
    UINT nMessage;
    UINT nCode;
    UINT nID;                  // 0 in a row that serves a list of commands
    std::span<const UINT> ids; // empty, except in a row that serves a list of commands
    AFX_THUNK pfn;             // null only in the closing row
};

struct CMessageMap
{
    const CMessageMap* (*pfnGetBaseMap)(); // null for the root of the chain
    std::span<const CMessageEntry> entries;
};

// Anything that receives commands through a message map: windows and the application.
class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of command nID with notification nCode, searching this class's map and
    // then its bases'. Returns TRUE when a handler ran.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
    static const CMessageMap* GetThisMessageMap();
    virtual const CMessageMap* GetMessageMap() const;

    // The first entry for the message (and, for WM_COMMAND, its code and number), or null.
    const CMessageEntry* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

namespace afx_detail {

template<class>
struct MemberOf;
template<class T, class R, class... A>
struct MemberOf<R (T::*)(A...)>
{
    using type = T;
};

// Calls a handler of any of the framework's handler shapes with the message's arguments: a
// system command's number and parameter; the number of a command of a list; or nothing.
template<auto Pfn>
void Invoke(CCmdTarget* target, CMsgArgs& args)
{
    using T = typename MemberOf<decltype(Pfn)>::type;
    T* self = static_cast<T*>(target);
    if constexpr (std::is_invocable_v<decltype(Pfn), T*, UINT, LPARAM>) {
        (self->*Pfn)(static_cast<UINT>(args.wParam), args.lParam);
    } else if constexpr (std::is_invocable_v<decltype(Pfn), T*, UINT>) {
        (self->*Pfn)(LOWORD(args.wParam));
    } else {
        using R = std::invoke_result_t<decltype(Pfn), T*>;
        if constexpr (std::is_void_v<R>)
            (self->*Pfn)();
        else
            args.result = reinterpret_cast<LRESULT>((self->*Pfn)());
    }
}

} // namespace afx_detail

// A class with a message map declares it in its body and defines it as a table:
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_EN_CHANGE(1006, OnChangeMagnitude)
//       ON_BN_CLICKED(1019, OnAnswer)
//   END_MESSAGE_MAP()
//
// The first row that serves a message is the one that handles it. A list of commands names
// each of them: no command is served for lying between two others.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const CMessageMap* GetThisMessageMap();                                                 \
    const CMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const CMessageMap* theClass::GetMessageMap() const                                             \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const CMessageMap* theClass::GetThisMessageMap()                                               \
    {                                                                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static constexpr CMessageEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, {}, nullptr                                                                       \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static constexpr CMessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                \
    return &map;                                                                                   \
    }

#define AFX_HANDLER(memberFxn) &afx_detail::Invoke<&ThisClass::memberFxn>

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, BN_CLICKED, (id), {}, AFX_HANDLER(memberFxn)},
// Each command of the list (a constant array of command numbers) to memberFxn(UINT nID).
#define ON_COMMAND_LIST(ids, memberFxn) {WM_COMMAND, BN_CLICKED, 0, (ids), AFX_HANDLER(memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) {WM_COMMAND, BN_CLICKED, (id), {}, AFX_HANDLER(memberFxn)},
#define ON_EN_CHANGE(id, memberFxn) {WM_COMMAND, EN_CHANGE, (id), {}, AFX_HANDLER(memberFxn)},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, {}, AFX_HANDLER(OnSysCommand)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, {}, AFX_HANDLER(OnPaint)},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, {}, AFX_HANDLER(OnQueryDragIcon)},
