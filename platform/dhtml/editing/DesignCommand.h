#pragma once

// The editing commands of the design view by their published numbers, as hosts
// pass them to DHTMLEdit::ExecCommand, and the execution option they pass with a
// value.
namespace platform::dhtml::design_command {

inline constexpr int BOLD = 5000;
inline constexpr int COPY = 5002;
inline constexpr int CUT = 5003;
inline constexpr int DELETE = 5004;
inline constexpr int DELETECELLS = 5005;
inline constexpr int DELETECOLS = 5006;
inline constexpr int DELETEROWS = 5007;
inline constexpr int FINDTEXT = 5008;
inline constexpr int FONT = 5009;
inline constexpr int GETFONTNAME = 5013;
inline constexpr int GETFONTSIZE = 5014;
inline constexpr int GETFORECOLOR = 5015;
inline constexpr int HYPERLINK = 5016;
inline constexpr int IMAGE = 5017;
inline constexpr int INDENT = 5018;
inline constexpr int INSERTCELL = 5019;
inline constexpr int INSERTCOL = 5020;
inline constexpr int INSERTROW = 5021;
inline constexpr int ITALIC = 5023;
inline constexpr int JUSTIFYCENTER = 5024;
inline constexpr int JUSTIFYLEFT = 5025;
inline constexpr int JUSTIFYRIGHT = 5026;
inline constexpr int LOCK_ELEMENT = 5027;
inline constexpr int MAKE_ABSOLUTE = 5028;
inline constexpr int MERGECELLS = 5029;
inline constexpr int ORDERLIST = 5030;
inline constexpr int OUTDENT = 5031;
inline constexpr int PASTE = 5032;
inline constexpr int REDO = 5033;
inline constexpr int SELECTALL = 5035;
inline constexpr int SEND_BACKWARD = 5036;
inline constexpr int BRING_FORWARD = 5037;
inline constexpr int SEND_BELOW_TEXT = 5038;
inline constexpr int BRING_ABOVE_TEXT = 5039;
inline constexpr int SEND_TO_BACK = 5040;
inline constexpr int BRING_TO_FRONT = 5041;
inline constexpr int SETFONTNAME = 5044;
inline constexpr int SETFONTSIZE = 5045;
inline constexpr int SETFORECOLOR = 5046;
inline constexpr int SPLITCELL = 5047;
inline constexpr int UNDERLINE = 5048;
inline constexpr int UNDO = 5049;
inline constexpr int UNLINK = 5050;
inline constexpr int UNORDERLIST = 5051;
inline constexpr int PROPERTIES = 5052;

// The execution option of a command that takes a value.
inline constexpr int OLECMDEXECOPT_DODEFAULT = 0;

} // namespace platform::dhtml::design_command
