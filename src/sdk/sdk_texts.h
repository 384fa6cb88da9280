#pragma once

namespace lumenfort::sdk {

// The publisher's fixed texts of the sign-in panel. They are the mainland edition's own words and stay in
// Simplified Chinese whatever the interface language is.
namespace UsualTxt {
inline constexpr const char* log_Tag = "vt: ";
inline constexpr const char* IdCardVerify = "实名认证";
inline constexpr const char* VerifyRightNow = "立即认证";
inline constexpr const char* Cancel = "取消";
inline constexpr const char* Enter = "确认";
inline constexpr const char* AntiAddictNotify = "防沉迷提醒";
}  // namespace UsualTxt

// What the play-time rules tell the player.
namespace AntiAddictTxt {
inline constexpr const char* IdNotVerifyLogNotify =
    "您的账号尚未完成实名认证。根据国家相关规定，未实名认证的账号累计游戏时长超过1小时后，系统将强制下线休息"
    "。"
    "请合理安排游戏时间，注意适当身体活动。";
inline constexpr const char* TeenCanLogNotify =
    "根据国家相关规定，未成年人每日22:00至次日08:00不能进行游戏；法定工作日每日累计游戏时长不得超过1.5小时，"
    "法定节假日不得超过3小时，超出时长后系统将强制下线。请合理安排游戏时间，注意适当身体活动。";
inline constexpr const char* TeenCannotLogNotify =
    "系统提示：您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。";
inline constexpr const char* TeenTimeoutNotify =
    "本日累计游戏体验时长已超过1.5小时，本日无法继续游玩，将强制下线。请合理安排游戏时间，注意休息。";
inline constexpr const char* GuestMustLogout =
    "当前账号未进行实名认证，游戏累计时间已到达1小时，将强制下线休息。请合理安排游戏时间，做适当身体活动。";
}  // namespace AntiAddictTxt

// The warnings and state lines of the sign-in flow.
namespace SignInTxt {
inline constexpr const char* BadPhone = "手机号错误,请重新输入!";
inline constexpr const char* BadCode = "验证码错误!";
inline constexpr const char* WrongAccount = "账号错误!";
inline constexpr const char* NetworkError = "网络错误";
inline constexpr const char* AlreadyRegistered = "账号已注册";
inline constexpr const char* RebateNetworkError = "网络错误!";
inline constexpr const char* BadIdentity = "身份信息有误,请重试!";
inline constexpr const char* GetCode = "获取验证码";
inline constexpr const char* Resend = "重新获取({0})";
inline constexpr const char* SecondsUnit = "秒";
inline constexpr const char* Verified = "已认证";
inline constexpr const char* StatusAdult = "认证状态: 已认证 成年";
inline constexpr const char* StatusMinor = "认证状态: 已认证 未成年";
inline constexpr const char* StatusUnverified = "认证状态: 未认证";
}  // namespace SignInTxt

}  // namespace lumenfort::sdk
