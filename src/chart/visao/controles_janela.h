#pragma once
// The chart window's own frame, as plain rules: the header buttons fm, the
// custom menu bar lblMnu, the header idle timer TimerPeriodo, the window
// rectangle kept in the settings, the linked
// symbol, the ticker-tape timer TimerTi and the news word of TNTimer. The
// window's Qt handlers call these and act on the answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// What a header button fm(Index) does.
enum class AcaoFm {
  Nenhuma,
  Minimiza,        // 9, 13
  Maximiza,        // 10, 14: to the monitor, or back to the remembered rectangle
  Sai,             // 11, 15: mnuSair_Click
  FechaJanelas,    // 16: hides fraJanelas, switches the window-set opener off
};
AcaoFm AcaoDoBotaoFm(int Index);

// The menu-bar labels lblMnu(0..8), in order, and the menu each opens.
inline constexpr std::string_view kRotulosMenu[] = {
    " Arquivo ", " Análise ", " Carteira ", " Desenhar ", " Estudos ", " Estratégias && Robô ",
    " Indicadores ", " Manutenção ", " Ajuda "};
inline constexpr std::string_view kMenusDosRotulos[] = {"a1", "mnuAg", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};

// One tick of TimerPeriodo with its tag.
struct TiqueTimerPeriodo {
  bool roda = false;           // false while a search holds the chart: the timer stays as it is
  std::string menu;            // the menu to pop up at the mouse ("" none)
  bool restauraPeriodo = false;  // empty tag: the period label and its separators come back
  int imagemFm = 12;           // the header image shown: 8 while maximised by its button, else 12
};
TiqueTimerPeriodo AcaoTimerPeriodo(std::string_view tag, bool buscaEmCurso, bool maximizada);

// Publishes a symbol just opened for the linked windows: into
// Pref\Vincular_Ativo(0) while every window follows one symbol
// (Pref\mnuVincular(0) not empty), else into Vincular_Ativo(<monitor>) while
// the windows of one monitor do (Pref\mnuVincular(1) not empty); nothing
// otherwise, for an empty symbol or a monitor below 1.
void PublicaVinculo(const std::string& simbolo, int monitor);

// lblInt clicked: the ticker text goes to the symbol finder as a one-shot
// code (the tag of the menu container's File entry 29), then the finder
// opens (mnuAtivos_Click).
class ServicosLblInt {
 public:
  virtual ~ServicosLblInt() = default;
  virtual void marcaArquivo29(const std::string& codigo) const = 0;
  virtual void mnuAtivos() const = 0;
};
void ClicaLblInt(const std::string& textoTicker, const ServicosLblInt& s);

// One tick of TimerTi (100 ms) with its millisecond count (the timer's tag;
// "" reads as 0).
struct EntradaTimerTi {
  std::string contagem;
  bool fitaVisivel = false;      // mnuArquivo(22): the ticker tape is shown
  bool noticiasVisiveis = false; // mnuArquivo(24): the news bar is shown
  int intervaloTi15 = 60000;     // TimerTi15's interval
};
struct TiqueTimerTi {
  std::string contagem;        // the new count: + 100, back to "0" above 60000
  bool moveFita = false;       // the tape moves 50 twips left
  bool rodaTi15 = false;       // TimerTi15's tick runs now
  bool ligaNews2 = false;      // TimerNews2 goes on
};
TiqueTimerTi AcaoTimerTi(const EntradaTimerTi& e);

// The tape's new left edge after one step: 50 twips left; once wholly out
// on the left it starts again at the strip's right edge.
int PassoFita(int esquerda, int largura, int larguraFaixa);

// The news word of a symbol (Quorvex\LeitorRSS\<n + 100>): the index futures
// read "IBOV#", the dollar futures "DOLAR#", cattle "BOI#", corn "MILHO#",
// coffee "CAFE#"; any other symbol itself and "#". A future is its root
// alone or with a contract code (month letter and two digits).
std::string PalavraNoticia(std::string_view simbolo);

// The news bar's colours for the choice 0 to 3 (yellowish, blue, black,
// red), as 0xRRGGBB; the headline is bold in every case.
struct CoresNoticias {
  uint32_t fundo = 0;
  uint32_t texto = 0;
};
std::optional<CoresNoticias> CoresDaBarraDeNoticias(int indice);

}  // namespace qv
