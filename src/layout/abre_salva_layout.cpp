// Opening and saving layout files through the chart window's layout command.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/carga/estado_grafico.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "layout/aluguel_layout.h"
#include "layout/estudos_embutidos.h"
#include "layout/servico_menus_est_pers.h"
#include "layout/janela_layout.h"
#include "layout/layout_temporario.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos.h"

#include <filesystem>
#include <optional>

namespace qv {
namespace {

constexpr std::string_view kFiltroLayout = "Borvel Layout (*.zbl)|*.zbl";
constexpr std::string_view kArquivoInvalido = "Arquivo inválido.";

std::string PastaLayouts() { return CaminhoPrograma("Arquivos/Layout"); }
std::string Exemplo() { return CaminhoPrograma("exemplo.zbl"); }
std::string ChaveUltLayout(int janela) { return std::to_string(janela) + "-1"; }

std::string PastaDe(const std::string& caminho) {
  const size_t barra = caminho.find_last_of('/');
  return barra == std::string::npos ? PastaLayouts() : caminho.substr(0, barra);
}

// A name typed without extension gets the layout files' own.
std::string ComExtensao(std::string caminho) {
  if (std::filesystem::path(caminho).extension().empty()) caminho += ".zbl";
  return caminho;
}

// The default file name: the chart's title without the product's suffix,
// and the day of the last bar in view.
std::string NomeSugerido(const EstadoJanelaGrafico& e) {
  std::string data;
  const int cf = e.visao.Cf > 0 && e.visao.Cf <= e.serie.n() ? e.visao.Cf : e.serie.n();
  if (cf > 0) data = e.serie.Data(cf).substr(0, 8);
  for (char& c : data)
    if (c == '/') c = '-';
  std::string nome = e.valores.titulo.substr(0, e.valores.titulo.find(" - Quorvex"));
  if (nome.empty()) nome = e.tagTicker.empty() ? "Layout" : e.tagTicker;
  // The title's description may hold a path separator the title keeps.
  for (char& c : nome)
    if (c == '/') c = ' ';
  if (!data.empty()) nome += " - " + data;
  return nome;
}

// The pieces the live-quote token takes, cut again from the layout text just
// saved or opened; the token starts again from the first piece.
void RenovaPedacos(TokenIntraday& token, std::string_view texto) { token.RenovaPedacos(PedacosDoLayout(texto)); }

// While a layout opens, none of the window's periodic handlers runs, also
// while the open dialog or a question of the opening waits.
class TimersParados {
 public:
  explicit TimersParados(JanelaLayout& j) : j_(j) { j_.PausaTimers(); }
  ~TimersParados() { j_.RetomaTimers(houveCarga); }
  TimersParados(const TimersParados&) = delete;
  TimersParados& operator=(const TimersParados&) = delete;
  bool houveCarga = false;  // the symbol load restarted the live-quote timer

 private:
  JanelaLayout& j_;
};

// "Enviar Análise Gráfica": its tag remembers the window's layout file or
// holds the strategy-package marker; checked while an analysis is uploaded.
const std::string kArquivo = "mnuArquivo";
constexpr int kEnvioAnalise = 15;
constexpr std::string_view kMarcaPacote = "MLP";

// The window's current layout file, "" when it has none.
std::string CaminhoAtual(JanelaLayout& j) {
  std::string tag = j.TagMenu(kArquivo, kEnvioAnalise);
  return tag == kMarcaPacote ? std::string() : tag;
}

// The analysis-upload file is named after the symbol: a name that could
// leave the program folder is not written.
bool NomeDeArquivoSeguro(std::string_view nome) {
  return !nome.empty() && nome.front() != '.' && nome.find_first_of("/\\:") == std::string_view::npos &&
         nome.find("..") == std::string_view::npos;
}

// A key of the first group as the opening read it; "" when absent.
std::string ValorGuardado(const ConteudoLayout& c, std::string_view chave) {
  for (const auto& [k, v] : c.anteriores)
    if (k == chave) return v;
  return {};
}

void MostraInvalido(Dialogos& d) { d.Mensagem(kArquivoInvalido, "Erro", BotoesMsg::Ok, IconeMsg::Critico); }

}  // namespace

std::string LayoutTemporario::TextoDaJanela(JanelaLayout& j) {
  return EscreveConteudoLayout(ConteudoDaJanela(j, guardados_[j.Numero()]));
}

bool LayoutTemporario::AplicaTexto(JanelaLayout& j, std::string_view texto, RecusaLayout& recusa) {
  LeituraConteudo lido = LeConteudoLayout(texto);
  if (!lido.conteudo) {
    recusa = lido.recusa;
    return false;
  }
  RenovaPedacos(servicos_.Servico<TokenIntraday>(), texto);
  guardados_[j.Numero()] = *lido.conteudo;
  // No opened layout leaves the chart's signals linked to the rental
  // service (the user links them again in the strategy window); ended with
  // the strategy keys, before the chart is painted again.
  servicos_.Servico<AluguelDoLayout>().Encerra(ValorGuardado(*lido.conteudo, "AlugaCod="));
  AplicaConteudo(j, *lido.conteudo);
  // Studies the layout brought run only once the menus hold them.
  if (ExtraiEstudosPers(lido.conteudo->embutidos, dialogos_) > 0)
    servicos_.Servico<ServicoMenusEstPers>().ReconstroiMenus();
  return true;
}

void LayoutTemporario::mnuAbrirSalvar_Click(JanelaLayout& j, int Index) {
  if (Index == 0) {
    std::string arquivo;
    Abrir(j, arquivo);
    return;
  }
  Salva(j, Index);
}

void LayoutTemporario::Salva(JanelaLayout& j, int Index) {
  const int n = j.Numero();
  const std::string texto = TextoDaJanela(j);
  if (Index == 2) {
    RenovaPedacos(servicos_.Servico<TokenIntraday>(), texto);
    GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), texto);
    return;
  }
  // The strategy list search marks the one save that feeds its package.
  if (j.TagMenu(kArquivo, kEnvioAnalise) == kMarcaPacote) {
    j.DefineTagMenu(kArquivo, kEnvioAnalise, "");
    const std::string pacote = CaminhoPrograma("MLP_" + std::to_string(n) + ".zbl");
    std::error_code semArquivo;
    std::filesystem::remove(pacote, semArquivo);
    if (GravaTexto(pacote, texto)) RenovaPedacos(servicos_.Servico<TokenIntraday>(), texto);
    return;
  }
  // While an analysis is being uploaded the layout goes with it, unasked.
  if (j.MarcaMenu(kArquivo, kEnvioAnalise)) {
    const std::string& simbolo = j.Estado().tagTicker;
    if (NomeDeArquivoSeguro(simbolo) && GravaTexto(CaminhoPrograma(simbolo + ".zbl"), texto))
      RenovaPedacos(servicos_.Servico<TokenIntraday>(), texto);
    return;
  }
  const std::string atual = CaminhoAtual(j);
  std::error_code erro;
  std::filesystem::create_directories(PastaLayouts(), erro);
  const std::string escolhido =
      dialogos_.SalvaArquivo("Salvar Layout", kFiltroLayout, atual.empty() ? PastaLayouts() : PastaDe(atual),
                             atual.empty() ? NomeSugerido(j.Estado()) : atual.substr(atual.find_last_of('/') + 1));
  if (escolhido.empty()) return;
  const std::string caminho = ComExtensao(escolhido);
  // The file is written to a temporary name and renamed: success is told
  // only once the layout stands whole under its name.
  if (!GravaTexto(caminho, texto)) {
    dialogos_.Mensagem("Não foi possível salvar o layout em:\r\n\r\n" + caminho, "Erro", BotoesMsg::Ok,
                       IconeMsg::Critico);
    return;
  }
  RenovaPedacos(servicos_.Servico<TokenIntraday>(), texto);
  j.DefineTagMenu(kArquivo, kEnvioAnalise, caminho);
  if (caminho != Exemplo()) GravaConfig(kAplicacao, kSecaoUltLayout, ChaveUltLayout(n), caminho);
  dialogos_.Mensagem("Layout salvo com sucesso em:\r\n\r\n" + caminho, "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

void LayoutTemporario::Abrir(JanelaLayout& j, std::string& Arquivo) {
  const int n = j.Numero();
  TimersParados timers(j);
  bool doDialogo = false;
  std::string texto;
  if (Arquivo.empty()) {
    const std::string atual = CaminhoAtual(j);
    Arquivo = dialogos_.AbreArquivo("Abrir Layout", kFiltroLayout, atual.empty() ? PastaLayouts() : PastaDe(atual));
    // A cancelled dialog leaves everything as it was, without a word.
    if (Arquivo.empty()) return;
    doDialogo = true;
  }
  if (Arquivo == "@@@") {
    texto = LeConfig(kAplicacao, kSecaoTempLayout, std::to_string(n));
  } else {
    const std::optional<std::string> bytes = LeArquivoBytes(Arquivo);
    if (!bytes) {
      if (doDialogo) MostraInvalido(dialogos_);
      return;
    }
    texto = AnsiParaTexto(*bytes);
  }
  RecusaLayout recusa;
  bool aplicado = false;
  {
    // The busy notice stands over the window while a chosen file is applied
    // and is gone before any message about it.
    std::optional<AvisoAbrindoDurante> aviso;
    if (Arquivo != "@@@") aviso.emplace(servicos_.Servico<AvisoAbrindo>(), n);
    aplicado = AplicaTexto(j, texto, recusa);
    timers.houveCarga = aplicado;
  }
  if (!aplicado) {
    // An unknown token is always told; an older or damaged layout only when
    // the user chose the file.
    if (recusa.motivo == MotivoRecusa::TokenDesconhecido || doDialogo) MostraInvalido(dialogos_);
    return;
  }
  if (Arquivo == "@@@") return;
  if (Arquivo != Exemplo()) {
    GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), texto);
    GravaConfig(kAplicacao, kSecaoUltLayout, ChaveUltLayout(n), Arquivo);
  }
  j.DefineTagMenu(kArquivo, kEnvioAnalise, Arquivo);
}

}  // namespace qv
