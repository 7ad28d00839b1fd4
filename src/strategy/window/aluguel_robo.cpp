/*
 * Builds the query sent to the rental host, reads the reply and checks it against the chart,
 * keeping no state between calls. LeRespostaHostAluguel decodes what follows the marker and passes
 * it to LeRespostaAluguel; VerificaAluguel then compares the fields with the chart's symbol, title
 * and direction. A reply that cannot be read carries no answer, so a caller tests resposta before
 * going on to the checks.
 */
#include "strategy/window/aluguel_robo.h"

#include "common/base64.h"
#include "data/codifica_url.h"

namespace qv {

namespace {

bool NomeAceitavel(std::string_view nome) {
  if (nome.empty() || nome.size() > 64) return false;
  if (nome.find('/') != std::string_view::npos || nome.find('\\') != std::string_view::npos ||
      nome.find("..") != std::string_view::npos)
    return false;
  for (unsigned char c : nome)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

std::string EnderecoConsultaAluguel(std::string_view host, std::string_view Log_Codigo, std::string_view token,
                                    std::string_view codigo) {
  return std::string(host) + "/alugaupload/consulta.asp?C=" + CodificaURL(Log_Codigo, true) +
         "&T=" + CodificaURL(token, true) + "&RID=" + CodificaURL(codigo, true);
}

LeituraRespostaAluguel LeRespostaAluguel(std::string_view t) {
  LeituraRespostaAluguel l;
  if (t == "ND") return l;
  RespostaAluguel r;
  std::string* campos[3] = {&r.nome, &r.simbolo, &r.sentido};
  size_t p = 0;
  for (std::string* c : campos) {
    const size_t barra = t.find('|', p);
    if (barra == std::string_view::npos) {
      l.erro = t.size();
      return l;
    }
    *c = std::string(t.substr(p, barra - p));
    p = barra + 1;
  }
  // The fourth field must be there, followed by its "|".
  if (t.find('|', p) == std::string_view::npos) {
    // "Robo|WIN|C|1" ends here with erro 12, its full length, because the last bar is absent; with
    // that bar, resto becomes "1|".
    l.erro = t.size();
    return l;
  }
  if (!NomeAceitavel(r.nome)) {
    // "ND" also leaves erro at 0, so only an empty resposta tells that the code was refused.
    l.erro = 0;
    return l;
  }
  r.resto = std::string(t.substr(p));
  l.resposta = std::move(r);
  return l;
}

LeituraRespostaAluguel LeRespostaHostAluguel(std::string_view resposta) {
  const size_t p = resposta.find("@RID@");
  if (p == std::string_view::npos) return {};
  return LeRespostaAluguel(DecodificaB64Prop(resposta.substr(p + 5)));
}

std::string EscreveRespostaAluguel(const RespostaAluguel& r) {
  // No bar is added at the end, since resto still holds its own.
  return r.nome + "|" + r.simbolo + "|" + r.sentido + "|" + r.resto;
}

VerificacaoAluguel VerificaAluguel(const RespostaAluguel& r, std::string_view simbolo, std::string_view titulo,
                                   int CV) {
  VerificacaoAluguel v;
  v.passou = true;
  v.tagVinc = r.nome;
  v.linhas.push_back({"Nome: " + r.nome, true});
  const bool futuro = titulo.find("(BMF)") != std::string_view::npos;
  // On a futures chart "WINZ30" is cut to "WIN" before comparing; a shorter symbol is compared
  // whole.
  const bool ativo = futuro ? r.simbolo == simbolo.substr(0, 3) : r.simbolo == simbolo;
  v.linhas.push_back({"Ativo: " + r.simbolo, ativo});
  const bool sentido = (r.sentido == "C" && CV == 0) || (r.sentido == "V" && CV == 1);
  if (sentido) v.tagVinc = r.nome + "(" + r.sentido + ")";
  std::string mostrado;
  // Letters are replaced one by one, so an unknown direction is shown as received, though refused.
  for (char c : r.sentido) mostrado += c == 'C' ? "Comprado" : std::string(1, c);
  std::string final;
  for (char c : mostrado) final += c == 'V' ? "Vendido" : std::string(1, c);
  v.linhas.push_back({"Sentido: " + final, sentido});
  // The whole remainder must match: "1|x|" is refused too.
  const bool ip = r.resto == "1|";
  v.linhas.push_back({ip ? "Autorizado neste IP" : "Não autorizado neste IP", ip});
  v.passou = ativo && sentido && ip;
  return v;
}

}  // namespace qv
