// Opening and saving layout files through the chart window's layout command.
#include "chart/atualiza_cotacao.h"
#include "chart/aviso_abrindo.h"
#include "chart/chaves_grafico.h"
#include "chart/estado_grafico.h"
#include "common/arquivo_texto.h"
#include "layout/estudos_embutidos.h"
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

void MostraInvalido() { DialogosAtuais().Mensagem(kArquivoInvalido, "Erro", BotoesMsg::Ok, IconeMsg::Critico); }

}  // namespace

std::string LayoutTemporario::CaminhoAtual(int janela) const {
  const auto it = caminhos_.find(janela);
  return it == caminhos_.end() ? std::string() : it->second;
}

std::string LayoutTemporario::TextoDaJanela(JanelaLayout& j) {
  return EscreveConteudoLayout(ConteudoDaJanela(j, guardados_[j.Numero()]));
}

bool LayoutTemporario::AplicaTexto(JanelaLayout& j, std::string_view texto, RecusaLayout& recusa) {
  LeituraConteudo lido = LeConteudoLayout(texto);
  if (!lido.conteudo) {
    recusa = lido.recusa;
    return false;
  }
  PedacosLayout() = PedacosDoLayout(texto);
  guardados_[j.Numero()] = *lido.conteudo;
  AplicaConteudo(j, *lido.conteudo);
  ExtraiEstudosPers(lido.conteudo->embutidos, DialogosAtuais());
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
    PedacosLayout() = PedacosDoLayout(texto);
    GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), texto);
    return;
  }
  const std::string atual = CaminhoAtual(n);
  std::error_code erro;
  std::filesystem::create_directories(PastaLayouts(), erro);
  const std::string escolhido =
      DialogosAtuais().SalvaArquivo("Salvar Layout", kFiltroLayout, atual.empty() ? PastaLayouts() : PastaDe(atual),
                                    atual.empty() ? NomeSugerido(j.Estado()) : atual.substr(atual.find_last_of('/') + 1));
  if (escolhido.empty()) return;
  const std::string caminho = ComExtensao(escolhido);
  // The file is written to a temporary name and renamed: success is told
  // only once the layout stands whole under its name.
  if (!GravaTexto(caminho, texto)) {
    DialogosAtuais().Mensagem("Não foi possível salvar o layout em:\r\n\r\n" + caminho, "Erro", BotoesMsg::Ok,
                              IconeMsg::Critico);
    return;
  }
  PedacosLayout() = PedacosDoLayout(texto);
  caminhos_[n] = caminho;
  if (caminho != Exemplo()) GravaConfig(kAplicacao, "UltLayout", ChaveUltLayout(n), caminho);
  DialogosAtuais().Mensagem("Layout salvo com sucesso em:\r\n\r\n" + caminho, "Sucesso", BotoesMsg::Ok,
                            IconeMsg::Informacao);
}

void LayoutTemporario::Abrir(JanelaLayout& j, std::string& Arquivo) {
  const int n = j.Numero();
  bool doDialogo = false;
  std::string texto;
  if (Arquivo.empty()) {
    const std::string atual = CaminhoAtual(n);
    Arquivo = DialogosAtuais().AbreArquivo("Abrir Layout", kFiltroLayout, atual.empty() ? PastaLayouts() : PastaDe(atual));
    // A cancelled dialog leaves everything as it was, without a word.
    if (Arquivo.empty()) return;
    doDialogo = true;
  }
  if (Arquivo == "@@@") {
    texto = LeConfig(kAplicacao, kSecaoTempLayout, std::to_string(n));
  } else {
    const std::optional<std::string> bytes = LeArquivoBytes(Arquivo);
    if (!bytes) {
      if (doDialogo) MostraInvalido();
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
    if (Arquivo != "@@@") aviso.emplace(n);
    aplicado = AplicaTexto(j, texto, recusa);
  }
  if (!aplicado) {
    // An unknown token is always told; an older or damaged layout only when
    // the user chose the file.
    if (recusa.motivo == MotivoRecusa::TokenDesconhecido || doDialogo) MostraInvalido();
    return;
  }
  if (Arquivo == "@@@") return;
  if (Arquivo != Exemplo()) {
    GravaConfig(kAplicacao, kSecaoTempLayout, std::to_string(n), texto);
    GravaConfig(kAplicacao, "UltLayout", ChaveUltLayout(n), Arquivo);
  }
  caminhos_[n] = Arquivo;
}

}  // namespace qv
