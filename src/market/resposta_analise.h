#pragma once
// The published analysis of a symbol as the service's read request returns
// it: the date and time of the comment, "@", a notice the window does not
// show, "@", and the comment, each of its line breaks written "|@|".
//
// Every text reads as some analysis (a failed request is an empty one):
// without any "@" the whole text is the comment and there is no date; with
// one "@" only, the comment is what follows it.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct AnalisePublicada {
  std::optional<std::string> hora;  // the text before the first "@", when there is one
  std::string comentario;           // line breaks as CR LF
};

AnalisePublicada LeRespostaAnalise(std::string_view resposta);

// The reply the reader takes back to hora and comentario (a hora and an
// aviso without "@"; line breaks of the comment as CR LF or LF).
std::string EscreveRespostaAnalise(std::string_view hora, std::string_view aviso, std::string_view comentario);

// The comment's line breaks (CR LF, or LF alone as a text box gives them)
// each written "|@|", as the service keeps them.
std::string QuebrasParaServico(std::string_view comentario);

}  // namespace qv
