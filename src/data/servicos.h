#pragma once
// Small look-ups of service data for other parts of the program: the news
// query, the quote-request template, the symbol suggestion lists, the quote
// snapshot cache, the newsletter pages and the current futures contract.
// None of them reports a failure: an empty text or an unchanged value is
// what the caller sees.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class ProgramaDoBanco;
struct ServicosBusca;

class NavegadorInterno;

// What MontaSugestoes hands to chart window 1.
struct Sugestoes {
  std::vector<std::string> simbolos;           // the symbol box's list
  std::string indicesEFuturos;                 // BDEstudos(2): "PAPEL (D) - Descricao£"...
  std::optional<std::string> recentes;         // BDEstudos(3); none when borsup.mdb failed
};

// What chart window 1 and the menus provide to these look-ups; the caller,
// which knows the window, hands it over.
class JanelaDosServicos {
 public:
  static constexpr const char* kNomeServico = "sugestões de ativos";
  virtual ~JanelaDosServicos() = default;
  // Receives what MontaSugestoes computed for chart window 1: the symbol
  // box's list, BDEstudos item 2 and, when read, item 3.
  virtual void AplicaSugestoes(const Sugestoes& sugestoes) = 0;
  // The caption of entry n of the help menu's composite-study entries
  // (mnuAjudaSS); empty when unknown.
  virtual std::string TituloNewsletter(int n) = 0;
  // Records an opening step (71.A to 71.D) of this process's progress.
  virtual void MarcaProgresso(const std::string& passo) = 0;
};

// The last reply of the news page, read and trimmed by the news window.
std::string& TextoNoticias();

// The news list request on the service site `site`: sources, count (empty:
// "&ZZ=A" in place of the count, day and filter), day, filter and the 30
// column names as keys A to AD (Y before X before W); values percent-encoded.
std::string UrlBuscaNoticias(const std::string& site, const std::string& fontes, const std::string& linhas,
                             const std::string& data, const std::string& filtro,
                             const std::array<std::string, 30>& colunas);

// Sends the news query (and, when "Ag. Bovespa|" is among the sources, a
// second one for that source alone) and keeps the reply in TextoNoticias();
// the second reply's records follow the first's. False when the reply is
// exactly "0". Every value is percent-encoded in the URL.
bool BuscaNoticias(const ServicosBusca& busca, const std::string& fontes, const std::string& linhas, const std::string& data,
                   const std::string& filtro, const std::array<std::string, 30>& colunas);

// Fetches SiteServico + "/qmv6.asp" into SessaoAtual().SiteQM and derives
// SiteQM2 (scheme, host and folders of the template page, ending in "/").
void BuscaSiteQM(const ServicosBusca& busca);

// Reads the lists from the main and support databases; nothing when the main
// database holds no daily IBOV row. The opening steps go to `janela`.
std::optional<Sugestoes> LeSugestoes(ProgramaDoBanco& programa, int numJanela, JanelaDosServicos& janela);
// LeSugestoes for this process's window, handed to its AplicaSugestoes.
void MontaSugestoes(ProgramaDoBanco& programa, JanelaDosServicos& janela);

// Keeps the newest quote record of a symbol in Quorvex\Cotacoes\<symbol>:
// a record replaces the stored one only when its time stamp (dd/mm/yy hh:mm
// or dd/mm/yy hh:mm:ss before the first "|") is later. Never stores "".
void GravaCotacaoCache(const std::string& simbolo, const std::string& registro);

// Opens the newsletter page of entry n of the composite-study help entries
// in `navegador`, titled as `janela` names it.
void AbreNewsletter(NavegadorInterno& navegador, int indice, JanelaDosServicos& janela);

// The current contract of a futures base (WIN, IND, WDO, DOL) for a 6-letter
// code other than WINFUT and WDOFUT, from the service's list; otherwise, or
// when the list gives nothing of that base, the symbol. Upper case.
std::string BuscaContratos(const ServicosBusca& busca, const std::string& simbolo);

}  // namespace qv
