#include "base/runtime_error.h"

namespace vn {

RuntimeError::RuntimeError(int n, std::string d)
    : std::runtime_error(std::to_string(n) + "  " + d), number(n), description(std::move(d)) {}

std::string ErrorDescription(int number) {
  switch (number) {
    case kErrInvalidArgument: return "プロシージャの呼び出し、または引数が不正です。";
    case kErrOverflow: return "オーバーフローしました。";
    case kErrOutOfMemory: return "メモリが不足しています。";
    case kErrIndexOutOfRange: return "インデックスが有効範囲にありません。";
    case kErrDivisionByZero: return "0 で除算しました。";
    case kErrTypeMismatch: return "型が一致しません。";
    case kErrFileNotFound: return "ファイルが見つかりません。";
    case kErrInputPastEnd: return "ファイルにこれ以上データがありません。";
    case kErrPathNotFound: return "パスが見つかりません。";
    case kErrCannotCreateObject: return "ActiveX コンポーネントはオブジェクトを作成できません。";
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
  }
}

void RaiseError(int number) { throw RuntimeError(number, ErrorDescription(number)); }
void RaiseError(int number, const std::string& description) {
  throw RuntimeError(number, description);
}

std::string ErrorBoxText(int number, const std::string& tag, const std::string& description) {
  return std::to_string(number) + tag + description;
}
std::string ErrorBoxText(const RuntimeError& e, const std::string& tag) {
  return ErrorBoxText(e.number, tag, e.description);
}
std::string ErrorBoxTextNoTag(int number, const std::string& description) {
  return std::to_string(number) + "  " + description;
}
std::string ErrorBoxTextNoTag(const RuntimeError& e) {
  return ErrorBoxTextNoTag(e.number, e.description);
}

}  // namespace vn
