/*
 * Answers quote requests from text files, so a test can change a quote by rewriting a file. One
 * page hands out a URL template pointing back at this server; the other takes the symbol and
 * period from the query, picks the file and returns its content. The file is opened anew for each
 * request, and nothing is cached.
 */
#include "servidor_web/paginas_cotacoes.h"

#include <fstream>
#include <sstream>

namespace qv::teste {

namespace {

// The value of a query parameter (exact name), up to the next "&".
std::string Parametro(const std::string& consulta, const std::string& nome) {
  size_t p = 0;
  while (p < consulta.size()) {
    const size_t fim = consulta.find('&', p);
    const std::string par = consulta.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
    // The name must start the pair and be followed at once by "=": in "PX=1&P=PETR4", asking for
    // "P" skips the first pair and returns "PETR4". The value is not percent-decoded.
    if (par.compare(0, nome.size() + 1, nome + "=") == 0) return par.substr(nome.size() + 1);
    if (fim == std::string::npos) break;
    p = fim + 1;
  }
  return {};
}

bool SoSimbolo(const std::string& s) {
  // The symbol becomes part of a file name, so only letters, digits and dots pass, up to 20 of
  // them. A slash or an unfilled "[QM]" is refused.
  if (s.empty() || s.size() > 20) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')) return false;
  return true;
}

}  // namespace

void PaginasCotacoes::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/qmv6.asp", [](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    resposta.corpo = "http://" + r.host + "/cotacoes/qm.asp?P=[QM]";
    return resposta;
  });
  servidor.RespondeCom("/cotacoes/qm.asp", [this](const RequisicaoRecebida& r) { return Cotacao(r); });
}

RespostaRoteiro PaginasCotacoes::Cotacao(const RequisicaoRecebida& r) const {
  RespostaRoteiro resposta;
  const std::string simbolo = Parametro(r.consulta, "P");
  // A prefix test, so a period with something after "Intraday" also selects the intraday file.
  const bool intraday = Parametro(r.consulta, "I").rfind("Intraday", 0) == 0;
  resposta.corpo = "Sem cotacoes";
  if (!SoSimbolo(simbolo)) return resposta;
  std::ifstream f(pasta_ + "/" + (intraday ? "intraday_" : "cotacao_") + simbolo + ".txt", std::ios::binary);
  if (!f) return resposta;
  std::ostringstream texto;
  texto << f.rdbuf();
  std::string corpo = texto.str();
  // Mode words must be taken off the front before the text becomes the body, the same treatment
  // script lines get.
  LeModosRoteiro(corpo, resposta);
  resposta.corpo = std::move(corpo);
  return resposta;
}

}  // namespace qv::teste
