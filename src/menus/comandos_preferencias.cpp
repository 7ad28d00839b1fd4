#include "menus/comandos_preferencias.h"

#include "chart/carga/cache_cot.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "common/chaves_config.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace qv {

namespace {

// Looked up as a command runs: the menus' commands are connected before
// chart window 1 is made.
const GraficosDoProcesso& Graficos(const Registro& servicos) { return servicos.Servico<GraficosDoProcesso>(); }

ComandosGrafico* Janela1(const GraficosDoProcesso& graficos) { return graficos.Janela(1); }

void Repinta(const GraficosDoProcesso& graficos) { Janela1(graficos)->MaxMin(0, 0); }

// The symbol is opened again as if the user pressed Enter in the ticker box.
void AbreSimboloDeNovo(const GraficosDoProcesso& graficos) {
  int tecla = 13;
  Janela1(graficos)->txtTicker_KeyPress(tecla);
}

// The four cached series of the symbol shown (its daily and full series
// and their correction stamps); other symbols keep theirs.
void ApagaCachesDoSimbolo(const GraficosDoProcesso& graficos) {
  ApagaCacheSimbolo(Janela1(graficos)->SimboloCarregado());
}

void mnuComprVend_Click(const GraficosDoProcesso& graficos) {
  const bool liga = !Marcado("mnuComprVend");
  const std::string aspas = "\"Carteira de Ativos\"";
  if (liga) {
    DefineMarcado("mnuComprVend", kSemIndice, true);
    ApagaCachesDoSimbolo(graficos);
    Informa("Marcar Compras e Vendas da " + aspas +
                " no gráfico ativada.\r\n\r\nUma marca quadrada verde (entrada) ou vermelha (saída) é mostrada no "
                "dia da cotação.\r\n\r\nObs.: Apenas para gráficos diários.",
            "Informação");
  } else {
    DefineMarcado("mnuComprVend", kSemIndice, false);
    Informa("Marcar Compras e Vendas da " + aspas + " no gráfico desativada.", "Informação");
  }
  GravaConfig(kAplicacao, kSecaoPref, "ComprVend", liga ? "True" : "False");
  AbreSimboloDeNovo(graficos);
}

void mnuCotad_Click(const GraficosDoProcesso& graficos) {
  ApagaCachesDoSimbolo(graficos);
  TrocaOpcaoDoItem("mnuCotad");
  AbreSimboloDeNovo(graficos);
}

void mnuDolarUlt_Click(const GraficosDoProcesso& graficos) {
  const bool liga = TrocaOpcaoDoItem("mnuDolarUlt");
  Informa(std::string("Visualização de preços dolarizados apenas pela\r\núltima cotação do dólar ") +
              (liga ? "ativada." : "desativada."),
          "Informação");
  const std::string ticker = Janela1(graficos)->TextoTicker();
  if (!ticker.empty() && ticker.back() == '$') AbreSimboloDeNovo(graficos);
}

void mnuCorNews_Click(const GraficosDoProcesso& graficos, int Index) {
  const auto cores = CoresDaBarraDeNoticias(Index);
  if (!cores) return;
  for (int i = 0; i < 4; ++i) DefineMarcado("mnuCorNews", i, i == Index);
  Janela1(graficos)->AplicaCoresNoticias(cores->fundo, cores->texto);
  GravaConfig(kAplicacao, kSecaoPref, "CorNot", std::to_string(Index));
}

void mnuDias_Click(const GraficosDoProcesso& graficos) {
  const std::string guardado = LeConfig(kAplicacao, kSecaoPref, "Dias");
  const std::string atual = guardado.empty() ? "200" : guardado;
  const std::optional<std::string> resposta =
      CaixasDosMenus().Entrada("Altere o número de dias padrão e clique em \"OK\"", "Número de dias padrão", atual);
  const std::optional<int> dias = NumeroDeBarras(resposta.value_or(""));
  if (!dias) {
    CaixasDosMenus().Mensagem("Número inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  const std::string texto = std::to_string(*dias);
  GravaConfig(kAplicacao, kSecaoPref, "Dias", texto);
  Janela1(graficos)->AplicaDias(texto);
}

void mnuCoresMFN_Click(const Registro& servicos, int Index) {
  Janela1(Graficos(servicos))->DesligaCursor();
  switch (Index) {
    case 0:  // the moving averages' colours and widths
      ExecutaRegistrado(servicos, kComandoCoresMedias);
      break;
    case 1:  // the Fibonacci colours and settings
      ExecutaRegistrado(servicos, kComandoCoresFibo);
      break;
    case 3:
      TrocaOpcaoDoItem("mnuCoresMFN", 3);
      Informa("Configuração realizada com sucesso.", "Sucesso");
      break;
    default:
      break;
  }
}

void mnuRecarregGraf_Click(const GraficosDoProcesso& graficos) {
  Janela1(graficos)->DefineTextoTicker("d");
  AbreSimboloDeNovo(graficos);
  ApagaConfig(kAplicacao, kSecaoGraficos);
  std::error_code ec;
  for (fs::directory_iterator it(CaminhoPrograma("dados"), ec), fim; !ec && it != fim; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2) && ArquivoDeCacheDeGrafico(it->path().filename().string()))
      fs::remove(it->path(), ec2);
  }
  Informa("Gráficos recarregados com sucesso.", "Sucesso");
}

}  // namespace

std::optional<int> NumeroDeBarras(std::string_view resposta) {
  const std::optional<double> x = LeNumero(resposta);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  const double arredondado = std::nearbyint(*x);  // half to even, the default rounding
  if (arredondado < -32768 || arredondado > 32767) return std::nullopt;
  return static_cast<int>(arredondado);
}

bool ArquivoDeCacheDeGrafico(std::string_view nome) {
  auto digitos = [](std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  const size_t ultimo = nome.rfind('_');
  if (ultimo == std::string_view::npos || ultimo == 0 || !digitos(nome.substr(ultimo + 1))) return false;
  std::string_view simbolo = nome.substr(0, ultimo);
  if (simbolo.size() > 3 && simbolo.substr(simbolo.size() - 3) == "_HJ") simbolo.remove_suffix(3);
  // A symbol: letters, digits and the few signs tickers carry; never a
  // path, a database or another kind of file.
  if (simbolo.empty()) return false;
  for (char c : simbolo)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '$' && c != '-' && c != '@' && c != '!') return false;
  return true;
}

void LigaComandosPreferencias(const Registro& servicos) {
  LigaJanela1("mnuAtFech_Click", [](int) { TrocaOpcaoDoItem("mnuAtFech"); });
  LigaJanela1("mnuComprVend_Click", [&servicos](int) { mnuComprVend_Click(Graficos(servicos)); });
  LigaJanela1("mnuCorNews_Click", [&servicos](int Index) { mnuCorNews_Click(Graficos(servicos), Index); });
  LigaJanela1("mnuCorSombra_Click", [&servicos](int) {
    TrocaOpcaoDoItem("mnuCorSombra");
    Repinta(Graficos(servicos));
  });
  LigaJanela1("mnuCorVolume_Click", [&servicos](int) {
    TrocaOpcaoDoItem("mnuCorVolume");
    Repinta(Graficos(servicos));
  });
  LigaJanela1("mnuCotad_Click", [&servicos](int) { mnuCotad_Click(Graficos(servicos)); });
  LigaJanela1("mnuJanelasConfig_Click", [](int) { TrocaOpcaoDoItem("mnuJanelasConfig"); });
  LigaJanela1("mnuDias_Click", [&servicos](int) { mnuDias_Click(Graficos(servicos)); });
  LigaJanela1("mnuDolarUlt_Click", [&servicos](int) { mnuDolarUlt_Click(Graficos(servicos)); });
  LigaJanela1("mnuFundoIntra_Click", [&servicos](int) {
    TrocaOpcaoDoItem("mnuFundoIntra");
    Repinta(Graficos(servicos));
  });
  LigaJanela1("mnuFundoLO_Click", [](int) { TrocaOpcaoDoItem("mnuFundoLO"); });
  LigaJanela1("mnuCoresMFN_Click", [&servicos](int Index) { mnuCoresMFN_Click(servicos, Index); });
  LigaJanela1("mnuRecarregGraf_Click", [&servicos](int) { mnuRecarregGraf_Click(Graficos(servicos)); });
  // Kept for the key that names it; it has nothing left to do.
  LigaJanela1("mnuCotAgain_Click", [](int) {});
}

}  // namespace qv
