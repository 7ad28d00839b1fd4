/*
 * Looks up service and database data and shapes it for the windows that show it. The web look-ups
 * build a URL, fetch it through PegaURL and leave the result in the shared news text, the session
 * or the return value. The symbol lists come from the main database and then the support database,
 * with the first closed before the second is opened. Quote records go to the settings, where a
 * record with a later time stamp replaces the stored one.
 */
#include "data/servicos.h"

#include "common/chaves_config.h"
#include "common/enderecos.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <algorithm>
#include <cctype>

namespace qv {
namespace {

std::string Codifica(const std::string& valor) { return CodificaURL(valor, false); }

// Keys A to AD of the news query, in the order the columns are given.
constexpr std::array<const char*, 30> kChavesColunas = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "Y", "X", "W", "Z", "AA", "AB", "AC", "AD"};

std::string ConsultaNoticias(const std::string& fontes, const std::string& linhas, const std::string& data,
                             const std::string& filtro, const std::array<std::string, 30>& colunas) {
  return UrlBuscaNoticias(SessaoAtual().SiteServico, fontes, linhas, data, filtro, colunas);
}

// "dd/mm/yy hh:mm" -> "20yymmddhhmm", "dd/mm/yy hh:mm:ss" -> "20yymmddhhmmss",
// anything else -> "".
std::string NormalizaCarimbo(const std::string& registro) {
  // Without a "|" the whole record is taken as the stamp. Only its length is checked, not its
  // digits.
  const std::string c = registro.substr(0, registro.find('|'));
  if (c.size() != 14 && c.size() != 17) return {};
  // Year first, so that comparing two results as text compares them in time: "05/03/24 14:07"
  // becomes "202403051407".
  std::string r = "20" + c.substr(6, 2) + c.substr(3, 2) + c.substr(0, 2) + c.substr(9, 2) + c.substr(12, 2);
  if (c.size() == 17) r += c.substr(15, 2);
  return r;
}

}  // namespace


std::string UrlBuscaNoticias(const std::string& site, const std::string& fontes, const std::string& linhas,
                             const std::string& data, const std::string& filtro,
                             const std::array<std::string, 30>& colunas) {
  std::string url = site + "/cotacoes/news4.asp?Tp=" + Codifica(fontes);
  if (!linhas.empty())
    url += "&TOP=" + Codifica(linhas) + "&Data=" + Codifica(data) + "&Filtro=" + Codifica(filtro);
  else
    url += "&ZZ=A";
  // All 30 keys are sent, even for empty columns. Position decides the key, so colunas[22] goes
  // out as "Y" and colunas[24] as "W".
  for (size_t i = 0; i < colunas.size(); ++i) url += std::string("&") + kChavesColunas[i] + "=" + Codifica(colunas[i]);
  return url;
}

// A single text for the whole process, returned by reference: each BuscaNoticias overwrites what
// the previous one left.
std::string& TextoNoticias() {
  static std::string texto;
  return texto;
}

bool BuscaNoticias(const ServicosBusca& busca, const std::string& fontes, const std::string& linhas, const std::string& data,
                   const std::string& filtro, const std::array<std::string, 30>& colunas) {
  static const std::string kBovespa = "Ag. Bovespa|";
  std::string outras = fontes;
  bool bovespa = false;
  if (fontes.find("Ag. Bovespa") != std::string::npos) {
    bovespa = true;
    // Removes every occurrence: "X|Ag. Bovespa|Y|" becomes "X|Y|". The first query is sent even if
    // nothing remains.
    for (size_t p; (p = outras.find(kBovespa)) != std::string::npos;) outras.erase(p, kBovespa.size());
  }
  std::string& texto = TextoNoticias();
  texto = PegaURL(busca, ConsultaNoticias(outras, linhas, data, filtro, colunas), "1", false);

  if (bovespa) {
    // The second query has its own names for the first five columns; the other 25 stay as the
    // caller gave them.
    std::array<std::string, 30> fixas = colunas;
    const char* proprias[] = {"Data", "Hora", "Bovespa", "Agencia", "Titulo"};
    std::copy(std::begin(proprias), std::end(proprias), fixas.begin());
    const std::string segunda = PegaURL(busca, ConsultaNoticias(kBovespa, linhas, data, filtro, fixas), "1", false);
    // Both replies are runs of "*"-ended records ("0" for none): the news
    // window gets all of them in one text.
    if (texto.empty() || texto == "0")
      texto = segunda.empty() ? texto : segunda;
    else if (!segunda.empty() && segunda != "0")
      texto += segunda;
  }
  // A failed fetch leaves empty text, which is not "0", so it returns true as well; callers must
  // look at the text itself.
  return texto != "0";
}

void BuscaSiteQM(const ServicosBusca& busca) {
  Sessao& s = SessaoAtual();
  const std::string resposta = PegaURL(busca, s.SiteServico + "/qmv6.asp", "1", false);
  // SiteQM takes the reply even when it is empty, whereas SiteQM2 keeps its previous value on each
  // early return below.
  s.SiteQM = resposta;
  if (resposta.empty()) return;
  const size_t asp = resposta.find(".asp");
  if (asp == std::string::npos) return;
  std::string base = resposta.substr(0, asp);
  const size_t barra = base.rfind('/');
  if (barra == std::string::npos || asp - barra > 250) return;
  s.SiteQM2 = base.substr(0, barra + 1);
}

std::optional<Sugestoes> LeSugestoes(ProgramaDoBanco& programa, int numJanela, JanelaDosServicos& janela) {
  ConDB(programa, "");
  janela.MarcaProgresso("71.A");
  BancoDados& banco = ConexaoDB();
  const Valor ibov = banco.ConsultaValor(
      "SELECT Data FROM tblCot WHERE Papel = 'IBOV' AND length(Data) = 8 ORDER BY Data DESC LIMIT 1");
  if (ibov.EhNulo()) {
    // The database is closed on this exit as well as on the normal one.
    FechaDB();
    return std::nullopt;
  }
  janela.MarcaProgresso("71.B");
  Sugestoes s;
  banco.ParaCadaLinha(
      "SELECT Papel, Cotacao, Descricao FROM tblPapel WHERE Descricao LIKE '%(INDICE)%' "
      "OR Descricao LIKE '%(LOTE PADRAO)%' OR Descricao LIKE '%(BMF)%' ORDER BY Papel DESC",
      {}, [&](const Linha& l) {
        const std::string papel = l.Texto("Papel");
        const std::string descricao = l.Texto("Descricao");
        // A symbol with ":" is kept out of the symbol box only; it can still enter
        // indicesEFuturos.
        if (papel.find(':') == std::string::npos) s.simbolos.push_back(papel);
        if (descricao.find("(OPCOES COMPRA)") == std::string::npos)
          s.indicesEFuturos += papel + " (D) - " + descricao + "\xC2\xA3";
        return true;
      });
  FechaDB();
  janela.MarcaProgresso("71.C");

  // The second call runs only when the first one fails, giving the support database one more try.
  // If both fail, recentes stays without a value.
  if (ConSup(programa) || ConSup(programa)) {
    std::string recentes;
    bool ok = true;
    auto Acrescenta = [&](const char* condicao) {
      // Once a query has failed, ok stops the next one from running.
      ok = ok && ConexaoSup().ParaCadaLinha(
                     std::string("SELECT Papel, Tempo, Descr FROM tblSugest WHERE Graf ") + condicao +
                         " ? ORDER BY Data DESC, Acessos DESC LIMIT 5",
                     {numJanela}, [&](const Linha& l) {
                       recentes += l.Texto("Papel") + " (" + l.Texto("Tempo") + ") - " + l.Texto("Descr") + "\xC2\xA3";
                       return true;
                     });
    };
    // Up to five suggestions of this window come first, then up to five of the others.
    Acrescenta("=");
    janela.MarcaProgresso("71.D");
    Acrescenta("<>");
    // If either query fails, the partial text is dropped. An empty text therefore means that no
    // rows were found, and no value means that the read failed.
    if (ok) s.recentes = recentes;
    FechaSup();
  }
  return s;
}

void MontaSugestoes(ProgramaDoBanco& programa, JanelaDosServicos& janela) {
  const auto sugestoes = LeSugestoes(programa, SessaoAtual().NumJanela, janela);
  if (sugestoes) janela.AplicaSugestoes(*sugestoes);
}

void GravaCotacaoCache(const std::string& simbolo, const std::string& registro) {
  if (registro.empty()) return;
  const std::string guardado = LeConfig(kAplicacao, kSecaoCotacoes, simbolo);
  if (!guardado.empty()) {
    std::string antigo = NormalizaCarimbo(guardado);
    const std::string novo = NormalizaCarimbo(registro);
    // Seconds are dropped when only the stored stamp has them, so a record of 14:07 does not
    // replace one of 14:07:33. The reverse does replace: 14:07:33 is later than a stored 14:07.
    if (antigo.size() == 14 && novo.size() == 12) antigo.resize(12);
    // A stamp that cannot be read becomes "", which is never later, so such a record is refused
    // here. It is stored only when the symbol has no record yet.
    if (!(novo > antigo)) return;
  }
  GravaConfig(kAplicacao, kSecaoCotacoes, simbolo, registro);
}

void AbreNewsletter(NavegadorInterno& navegador, int indice, JanelaDosServicos& janela) {
  const std::string titulo = janela.TituloNewsletter(indice);
  AbreNavegador(navegador, titulo, SitePrincipal() + "/newsletter/zqss.asp?ss=" + std::to_string(indice) +
                            "&Email=" + Codifica(SessaoAtual().Log_Email));
}

std::string BuscaContratos(const ServicosBusca& busca, const std::string& simbolo) {
  const std::string maiusculo = MaiusculasAscii(simbolo);
  const std::string base = maiusculo.substr(0, 3);
  const bool futuro = base == "WIN" || base == "IND" || base == "WDO" || base == "DOL";
  if (maiusculo.size() != 6 || !futuro || maiusculo == "WINFUT" || maiusculo == "WDOFUT") return maiusculo;
  std::string lista = PegaURL(busca, SiteServicoPadrao() + "/lista.asp?A=" + base, "1", false);
  for (size_t p; (p = lista.find("\r\n")) != std::string::npos;) lista.erase(p, 2);
  if (lista.size() < 6) return maiusculo;
  // The last code in the list is taken as the current contract: "WINJ24\r\nWINM24\r\n" loses its
  // line breaks and yields "WINM24".
  const std::string contrato = MaiusculasAscii(lista.substr(lista.size() - 6));
  // Text that is not a contract list, such as an error page, normally fails this prefix test, and
  // the symbol asked for is returned.
  return contrato.compare(0, 3, base) == 0 ? contrato : maiusculo;
}

}  // namespace qv
