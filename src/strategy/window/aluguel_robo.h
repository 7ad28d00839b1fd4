#pragma once
// The rental host's answer about a signal-rental authorisation code and the
// checks that it fits the chart: the part after the first "@RID@", in the
// system's own 64-symbol code, decodes to "ND" (not authorised) or to four
// fields each followed by "|": the robot's name, the symbol the code was
// issued for (a futures contract's three-letter root), the direction "C" or
// "V", and "1" when the user's network address is authorised. Plain
// computation; the strategy window asks the host and draws the lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// "/alugaupload/consulta.asp?C=<user>&T=<token>&RID=<code>" on the host,
// every value percent-encoded.
std::string EnderecoConsultaAluguel(std::string_view host, std::string_view Log_Codigo, std::string_view token,
                                    std::string_view codigo);

struct RespostaAluguel {
  std::string nome, simbolo, sentido;
  std::string resto;  // what follows the direction and its "|" ("1|" authorises the address)
};

struct LeituraRespostaAluguel {
  std::optional<RespostaAluguel> resposta;  // none: the code is not authorised (path N)
  size_t erro = 0;                          // where the decoded text stopped reading
};

// The decoded text's four fields. None for "ND", fewer than four fields, or
// a robot name that could name a path or hide text (a "/", "\", "..", a
// control character, more than 64 characters, or empty).
LeituraRespostaAluguel LeRespostaAluguel(std::string_view decodificado);
// The host's whole reply: none without "@RID@", else the decoded rest read.
LeituraRespostaAluguel LeRespostaHostAluguel(std::string_view resposta);

// The decoded text of an answer (what the host codes).
std::string EscreveRespostaAluguel(const RespostaAluguel& r);

// One line of the details and whether it passed (the green or red mark).
struct LinhaDetalheAluguel {
  std::string texto;
  bool aceita = true;
};

struct VerificacaoAluguel {
  std::vector<LinhaDetalheAluguel> linhas;  // "Nome: ", "Ativo: ", "Sentido: ", the address line
  bool passou = false;                      // every check passed (picRID's Tag "1")
  std::string tagVinc;                      // the name, then "(" direction ")" when the direction fits
};

// The checks against the chart: the symbol (its first three letters for a
// futures chart, whose title holds "(BMF)"; else exactly), the direction
// against CV (0 bought, 1 sold), the address field.
VerificacaoAluguel VerificaAluguel(const RespostaAluguel& r, std::string_view simboloGrafico,
                                   std::string_view tituloGrafico, int CV);

}  // namespace qv
