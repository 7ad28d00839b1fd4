#pragma once
// The order-book web view (frmBook1) without its window: the book code and
// the page addresses, the status line of a loading text, and the export's
// rewriting of the page.
#include <string>
#include <string_view>

namespace qv {

// Base64 of the seconds since midnight (as a single-precision number in the
// Brazilian form), "#" and the session token.
std::string CodigoLivro(double segundos, const std::string& token);

// host + "/book/book.asp?Papel=<symbol>&T=<code>", both percent-encoded
// (the code carries "+", "=" and line breaks).
std::string UrlLivro(const std::string& host, const std::string& simbolo, const std::string& codigo);

// The status panel's text for a status text of the browser.
std::string StatusLivro(std::string_view status, std::string_view local, std::string_view hostServidor,
                        const std::string& simbolo);

// The page rewritten for the spreadsheet: the grouping sign taken out
// ("." with a decimal comma) and the light-on-black colours made dark on
// white, the heading a plain title.
std::string PaginaLivroExportada(std::string texto, bool decimalVirgula);

}  // namespace qv
