/*
 * Prepares competition text for HTML pages. EscapeHtml turns the four markup characters into
 * entities, and HtmlText escapes first and then converts Windows-1252 bytes to UTF-8.
 */
#include "reports/web_text.h"

namespace quenchel {

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HtmlText(std::string_view cp1252Text) { return Cp1252ToUtf8(EscapeHtml(cp1252Text)); }

}  // namespace quenchel
