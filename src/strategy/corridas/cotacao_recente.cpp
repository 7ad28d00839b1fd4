/*
 * Makes the URL of one symbol's quote request and files the reply in the program's settings; the
 * request itself is sent by the caller, between the two calls.
 */
#include "strategy/corridas/cotacao_recente.h"

#include "common/sessao.h"
#include "data/codifica_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

namespace qv {

std::optional<std::string> UrlCotacaoRecente(const Sessao& s, const std::string& simbolo) {
  if (simbolo.empty() || s.SiteQM.find("[QM]") == std::string::npos) return std::nullopt;
  // Capitals only: "petr4" and "PETR4.15" are refused, so the symbol can enter the URL unencoded.
  for (char c : simbolo)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return std::nullopt;
  return Substitui(s.SiteQM, "[QM]", simbolo) + "&C=" + CodificaURL(s.Log_CPF, true) +
         "&I=Diário&UC=20900101&Tk=" + CodificaURL(s.TokenSessao, true);
}

bool GuardaCotacaoRecente(const std::string& simbolo, const std::string& resposta) {
  const size_t arroba = resposta.find('@');
  if (arroba == std::string::npos) return false;
  // "12,50@x" stores "12,50"; a reply starting with "@" stores an empty text and still returns
  // true.
  GravaConfig(kAplicacao, "Cotacoes", simbolo, resposta.substr(0, arroba));
  return true;
}

}  // namespace qv
