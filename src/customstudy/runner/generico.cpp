/*
 * Decodes a study's stored text and spreads it over the settings store, the window's parameters
 * and the caller's rule clauses. Generico first settles the pane, then collects variables and
 * levels in local copies, and writes only after its last check has passed, so new checks belong
 * before that point. Dialogs and menu captions reach it through two interfaces, implemented here
 * by thin adapters, so a run that asks nothing can pass null for both. The section-name functions
 * are shared so that writer and readers build the same keys.
 */
#include "customstudy/runner/generico.h"

#include "chart/pintura/menus_pintura.h"
#include "customstudy/editor/definicao_estudo.h"
#include "customstudy/textos_formula.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "studies/carrega_estudo.h"

#include <limits>

namespace qv {
namespace {

constexpr std::string_view kSecaoParametrosExec = "execEstPers-Param";

// Takes a long long so that the range is tested before the value is narrowed to int: 32767 passes,
// 32768 does not.
bool Em16Bits(long long v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

// A typed answer: a whole number within 16 bits, blanks around it allowed.
std::optional<int> InteiroDigitado(std::string_view texto) {
  const auto v = LeInteiro(AparaEspacos(texto));
  if (!v || !Em16Bits(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

std::string NomeLinha(const std::optional<std::string>& definicao) {
  return definicao ? LeDefLinha(*definicao, 1) : std::string();
}

// Asks until an answer comes: nothing when the user cancels, leaves it
// empty or types what is not a whole number (told why in that case).
std::optional<int> PerguntaInteiro(PerguntasGenerico& p, std::string_view pergunta, std::string_view titulo,
                                   int atual) {
  // One call puts one question. A cancelled or blank answer ends it silently, while "abc" or
  // "40000" also shows the invalid-value message; in each case the caller drops the whole
  // preparation.
  const auto resposta = p.Entrada(pergunta, titulo, std::to_string(atual));
  if (!resposta || AparaEspacos(*resposta).empty()) return std::nullopt;
  const auto v = InteiroDigitado(*resposta);
  if (!v) p.ValorInvalido();
  return v;
}

ResultadoGenerico Interrompe(std::string erro) { return {FimGenerico::Interrompido, -1, std::move(erro)}; }

}  // namespace

std::vector<ItemMenuEstPers> MenusEstPersPintura::ItensEstPers() const {
  std::vector<ItemMenuEstPers> itens;
  for (size_t m = 3; m <= 9; ++m)
    for (const ItemMenu& item : menus_.mnuEstPers[m]) itens.push_back({item.legenda, item.marcado});
  return itens;
}

std::optional<std::string> PerguntasGenericoDialogos::Entrada(std::string_view pergunta, std::string_view titulo,
                                                              std::string_view padrao) {
  return dialogos_.Entrada(pergunta, titulo, padrao);
}

std::string PerguntasGenericoDialogos::PainelAlvo(const std::string& titulo) { return alvo_.Botao(titulo, layout_); }

void PerguntasGenericoDialogos::ValorInvalido() {
  dialogos_.Mensagem(kApenasInteiros, kTituloValorInvalido, BotoesMsg::Ok, IconeMsg::Critico);
}

void PerguntasGenericoDialogos::EstudoIlegivel() {
  dialogos_.Mensagem(kErroAbrirEstudo, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

// Study "X" with k = 2 gives ":X:Linha2"; k counts from 1, unlike the arrays it is used with.
std::string SecaoLinhaEstudo(std::string_view estudo, int k) {
  return ":" + std::string(estudo) + ":Linha" + std::to_string(k);
}

std::string SecaoLinhaZeroEstudo(std::string_view estudo) { return ":" + std::string(estudo) + ":LinhaZero"; }

ResultadoGenerico Generico(const std::string& Estudo, const PedidoGenerico& pedido, ParametrosEstudoJanela& janela,
                           RegrasEstudo& regras, PerguntasGenerico* perguntas, const MenusEstPers* menus) {
  if (Estudo.empty()) return {};
  const std::string texto = LeConfig(kAplicacao, kSecaoDefinicoesEstPers, Estudo);
  if (texto.empty()) return {};
  const bool pergunta = pedido.Perguntas == -1;
  if (pergunta && !perguntas) return Interrompe("sem quem pergunte");
  const LeituraDefinicao lida = LeDefinicaoEstudo(texto);
  if (!lida.definicao) {
    // Chosen by the user: told, and nothing stored changes. A run of the
    // chart asks nothing and says nothing.
    if (pergunta) perguntas->EstudoIlegivel();
    return Interrompe(lida.erro);
  }
  const DefinicaoEstudo& d = *lida.definicao;

  // The pane. iSVC changes only where a pane is decided here.
  int painel = 0;
  // Held back until the final writes, so that an interruption further down leaves the window's
  // iSVC as it was. Empty means that iSVC keeps its value.
  std::optional<std::string> novoISVC;
  if (d.Graf && pergunta) {
    if (*d.Graf == "P") {
      painel = 3;
      novoISVC = "3";
      if (pedido.Reload3 != -1 && menus) {
        for (const ItemMenuEstPers& item : menus->ItensEstPers()) {
          std::string nome = item.legenda;
          // Menu captions carry ": " around the plain study name, so "X: " must become "X" before
          // the comparison. The search restarts from the beginning after each removal, until no
          // pair is left.
          for (size_t p; (p = nome.find(": ")) != std::string::npos;) nome.erase(p, 2);
          if (nome == Estudo && item.marcado) {
            // Shown already: the caller takes the study off the price pane.
            janela.iSVC = "3";
            return {FimGenerico::JaMarcado, 3, {}};
          }
        }
      }
    } else if (pedido.GIndex == 4) {
      const std::string resposta = perguntas->PainelAlvo(Estudo);
      const auto alvo = LeInteiro(AparaEspacos(resposta));
      if (!alvo || *alvo < 0 || *alvo > 2) return Interrompe("painel escolhido inválido");
      painel = static_cast<int>(*alvo);
      novoISVC = std::to_string(painel);
    }
  }
  if (!pergunta) {
    const auto atual = LeInteiro(janela.iSVC);
    // Without questions the pane comes from iSVC, which must read as 0 to 3 even when GIndex names
    // a pane and replaces it just below.
    if (!atual || *atual < 0 || *atual > 3) return Interrompe("iSVC inválido: " + janela.iSVC);
    painel = static_cast<int>(*atual);
  }
  // A reload button's pane wins over whatever was decided above: GIndex 2 gives pane 2 and iSVC
  // "2". GIndex 4 leaves the earlier choice alone.
  const bool recarrega = pedido.GIndex < 4;
  if (recarrega) {
    if (pedido.GIndex < 0) return Interrompe("GIndex inválido");
    painel = pedido.GIndex;
    novoISVC = std::to_string(painel);
  }

  // The stored levels, auxiliary panes only, read before anything is asked:
  // a study whose level does not read cannot be opened.
  int sc = 0, sv = 0;
  if (painel < 3) {
    // Pairs each optional stored text with the local it fills. An absent level stays 0, which
    // later also means that no question is put for it.
    for (const auto& [texto, nivel] : {std::pair{&d.SC, &sc}, std::pair{&d.SV, &sv}}) {
      if (!*texto) continue;
      const auto v = LeInteiro16(**texto);
      if (!v) {
        if (pergunta) perguntas->EstudoIlegivel();
        // The address of the target tells which of the two levels failed.
        return Interrompe(nivel == &sc ? "nível de sobre-compra inválido" : "nível de sobre-venda inválido");
      }
      *nivel = *v;
    }
  }

  // Variables, asked in order with the name of their line (or of the line
  // named for the variable asked before).
  std::array<int, 4> var{};
  for (size_t k = 0; k < 4; ++k) var[k] = d.Var[k];
  if (pergunta) {
    std::string nome;
    // Starting name for the prompts: the first line that is defined, in case the first variable
    // asked has no line of its own.
    for (const auto& linha : d.Linha)
      if (linha) {
        nome = NomeLinha(linha);
        break;
      }
    for (size_t k = 0; k < 4; ++k) {
      if (var[k] == 0) continue;
      if (d.Linha[k]) nome = NomeLinha(d.Linha[k]);
      const std::string n = std::to_string(k + 1);
      const auto v = PerguntaInteiro(*perguntas, "Digite o número da Variável " + n + ".\r\n\r\n" + nome,
                                     "Variável " + n + " - " + Estudo, var[k]);
      if (!v) return Interrompe("variável " + n + " sem resposta válida");
      var[k] = *v;
    }
  }

  // Levels, auxiliary panes only.
  if (painel < 3) {
    if (pergunta && sv != 0) {
      const auto v = PerguntaInteiro(*perguntas, "Digite o percentual para traçar a reta de sobre-venda.",
                                     "Reta de Sobre-Venda", sv);
      if (!v) return Interrompe("sobre-venda sem resposta válida");
      sv = *v;
    }
    if (pergunta && sc != 0) {
      const auto v = PerguntaInteiro(*perguntas, "Digite o percentual para traçar a reta de sobre-compra.",
                                     "Reta de Sobre-Compra", sc);
      if (!v) return Interrompe("sobre-compra sem resposta válida");
      sc = *v;
    }
  }

  // Everything is known: store and set.
  if (novoISVC) janela.iSVC = *novoISVC;
  // Window 2 and pane 1 give the key "2-1_1".
  if (recarrega)
    GravaConfig(kAplicacao, kSecaoParametrosExec, std::to_string(pedido.NumJanela) + "-1_" + std::to_string(painel),
                "RELOAD");
  for (size_t k = 0; k < 4; ++k) janela.fVar[k] = var[k];
  const std::string chave = std::to_string(painel);
  // Lines the definition lacks are written as empty text, so that a line stored earlier under this
  // study and pane does not live on.
  for (size_t k = 0; k < 4; ++k)
    GravaConfig(kAplicacao, SecaoLinhaEstudo(Estudo, static_cast<int>(k) + 1), chave, d.Linha[k].value_or(""));
  // The price pane, 3, has no levels: sc and sv were neither read nor asked for it, and the level
  // arrays are not indexed with it.
  if (painel < 3) {
    janela.SCPainel[static_cast<size_t>(painel)] = sc;
    janela.SVPainel[static_cast<size_t>(painel)] = sv;
  }
  // Not indexed by pane, unlike the levels: the window holds the zero line of the study prepared
  // last, while the settings keep one per study and pane.
  janela.LZEstudo = d.LZ.value_or("");
  GravaConfig(kAplicacao, SecaoLinhaZeroEstudo(Estudo), chave, janela.LZEstudo);
  janela.EscadaPainel[static_cast<size_t>(painel)] = d.Escada;
  for (size_t i = 0; i < 6; ++i) {
    if (!d.regras.clausulas[i].presente) continue;
    // A clause's number is given only when its text is one.
    const int16_t numero = regras.clausulas[i].txtNum;
    // Copies the whole clause, number included, which is why the caller's number is saved first.
    // If the caller passed 70 and the stored text is empty, the clause is replaced but txtNum goes
    // back to 70.
    regras.clausulas[i] = d.regras.clausulas[i];
    if (!LeNumero(regras.clausulas[i].textoNum)) regras.clausulas[i].txtNum = numero;
  }
  // A connector only has meaning with its second clause, so without one the caller's connector
  // stays.
  if (d.regras.C2().presente) regras.C12 = d.regras.C12;
  if (d.regras.V2().presente) regras.V12 = d.regras.V12;
  if (d.regras.I2().presente) regras.I12 = d.regras.I12;
  return {FimGenerico::Feito, painel, {}};
}

}  // namespace qv
