/*
 * Moves custom studies between the editor window and the .esp files of the library folder, telling
 * the user through dialogs how it went. Loading turns a file's bytes into a DefinicaoEstudo and
 * lays that over a cleared ConteudoEditor, which the window then takes as a whole. Saving goes the
 * other way: MontaDefinicao checks the content and builds the definition, EscolheNome settles the
 * name, and only then is the file written. No study stays in memory between calls; the state lives
 * in the window, the folder and the EstPersFlag settings. Names become paths through
 * CaminhoEstudoPers, whose empty result means the name cannot be used. Saving and importing end by
 * refreshing the menus and charts, when a menus service is given.
 */
#include "customstudy/editor/biblioteca_estudos.h"

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "customstudy/editor/definicao_estudo.h"
#include "customstudy/textos_formula.h"
#include "customstudy/verifica_formula.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/textos.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <filesystem>
#include <system_error>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtensao = ".esp";
constexpr std::string_view kFiltro = "Estudo Personalizado (*.esp)|*.esp";
constexpr std::string_view kCRLF = "\r\n";

// The items of the rule lists, as the window offers them.
constexpr std::string_view kLinhasRegra[] = {"Linha 1", "Linha 2", "Linha 3", "Linha 4"};
// These texts are data as well as labels: a saved clause carries them literally and
// AplicaDefinicao accepts a clause only on an exact match. Rewording one makes existing studies
// that use it load with an error.
constexpr std::string_view kOperadores[] = {"> (Maior)", ">= (Maior ou Igual)", "= (Igual)",
                                            "<= (Menor ou Igual)", "< (Menor)", "<> (Diferente)"};
// MontaDefinicao compares the three level names "Linha SC", "Linha SV" and "Linha Zero" as
// literals, so they must change together with this list.
constexpr std::string_view kOperandos[] = {"Linha 1", "Linha 2", "Linha 3", "Linha 4",
                                           "Linha SC", "Linha SV", "Linha Zero", "Número"};

// A user who cancels the question for a variable the code uses is asked
// again; after this many answers the save gives up instead of never ending.
constexpr int kPerguntasVariavel = 100;

// The array's length is deduced from the argument, so a list can grow without a count to update.
// The comparison is of the whole text, case and accents included.
template <size_t N>
bool NaLista(const std::string_view (&lista)[N], std::string_view texto) {
  return std::find(std::begin(lista), std::end(lista), texto) != std::end(lista);
}

void Erro(Dialogos& d, std::string_view texto) { d.Mensagem(texto, "Erro", BotoesMsg::Ok, IconeMsg::Critico); }
void Sucesso(Dialogos& d, std::string_view texto) {
  d.Mensagem(texto, "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}
// Any answer other than Sim counts as a no.
bool Pergunta(Dialogos& d, std::string_view texto) {
  return d.Mensagem(texto, "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim;
}

// Does not throw: a path that cannot be examined reads as absent, and so does a folder with that
// name.
bool ArquivoExiste(const std::string& caminho) {
  std::error_code ec;
  return fs::is_regular_file(caminho, ec);
}

std::string NomeInvalido(std::string_view nome) {
  return "O nome \"" + std::string(nome) + "\" não pode ser usado para um estudo." + std::string(kCRLF) +
         "Use um nome sem \"..\" e sem os caracteres / \\ : * ? \" < > |.";
}

std::string PerguntaSubstituir(std::string_view nome) {
  return "Deseja substituir o estudo já existente?" + std::string(kCRLF) + std::string(kCRLF) + "\"" +
         std::string(nome) + "\"";
}

// Puts the definition's items into the editor's content, in the file's
// order. False at the first rule whose fields are not items of the rule
// lists; what came before it stays set.
bool AplicaDefinicao(const DefinicaoEstudo& def, ConteudoEditor& c) {
  // An item the definition does not have leaves the content's own value in place, so the caller
  // passes content that was cleared first. For a pane item that is there, any text but "P" selects
  // the auxiliary pane.
  if (def.Graf) c.graficoPrincipal = *def.Graf == "P";
  c.ValorPadraoVar = def.Var;
  for (size_t k = 0; k < 4; ++k)
    if (def.Linha[k]) c.linhas[k] = {true, *def.Linha[k]};
  // The order SC, SV, LZ is the index order of c.niveis; MontaDefinicao uses the same one when
  // saving.
  const std::optional<std::string>* niveis[] = {&def.SC, &def.SV, &def.LZ};
  for (size_t k = 0; k < 3; ++k)
    if (*niveis[k]) c.niveis[k] = {true, **niveis[k]};
  c.escada = def.Escada;
  const std::string* conectores[] = {&def.regras.C12, &def.regras.V12, &def.regras.I12};
  // The six clauses are three pairs, (0,1), (2,3) and (4,5), joined by C12, V12 and I12. The
  // connector is taken at the pair's second clause: i = 3 gives 3 / 2 = 1, which is V12.
  for (size_t i = 0; i < 6; ++i) {
    const ClausulaRegra& cl = def.regras.clausulas[i];
    if (!cl.presente) continue;
    // Any connector other than "And" reads as OU. It is set before the list check, so it stays set
    // even when this clause is then refused.
    if (i % 2 == 1) c.juncoes[i / 2] = *conectores[i / 2] == "And" ? JuncaoRegras::E : JuncaoRegras::OU;
    if (!NaLista(kLinhasRegra, cl.cboLinhas) || !NaLista(kOperadores, cl.cboOperador) ||
        !NaLista(kOperandos, cl.cboLinhasSCV))
      return false;
    c.regras[i] = {cl.cboLinhas, cl.cboOperador, cl.cboLinhasSCV, cl.textoNum};
  }
  return true;
}

// Asks for a variable the study's code uses until the answer is a whole
// number of at least 1; nothing when the user never gives one.
std::optional<int16_t> PerguntaVariavel(Dialogos& d, int numero) {
  // A cancelled question uses up one of the attempts just like a wrong answer. " 14 " is trimmed
  // and gives 14; the offered "0" and a value such as 40000, above the int16_t limit of 32767, are
  // asked again.
  const std::string nome = "\"Var" + std::to_string(numero) + "\"";
  for (int vez = 0; vez < kPerguntasVariavel; ++vez) {
    const auto resposta =
        d.Entrada("Digite um valor válido para a variável " + nome + ".", "Variável " + nome, "0");
    if (!resposta) continue;
    const auto v = LeInteiro(AparaEspacos(*resposta));
    if (v && *v >= 1 && *v <= std::numeric_limits<int16_t>::max()) return static_cast<int16_t>(*v);
  }
  return std::nullopt;
}

// The window's content as a definition, asking for the variables the code
// needs; nothing (after the message) when a check refuses it.
std::optional<DefinicaoEstudo> MontaDefinicao(JanelaBiblioteca& janela, Dialogos& d, ConteudoEditor& c) {
  DefinicaoEstudo def;
  def.Graf = c.graficoPrincipal ? "P" : "2";
  for (size_t v = 0; v < 4; ++v) {
    // 0 stands for a default not given yet, which is why PerguntaVariavel never returns it. Only
    // ticked lines count as using the variable.
    if (c.ValorPadraoVar[v] != 0) continue;
    const std::string nome = "Var" + std::to_string(v + 1);
    const bool usada = std::any_of(c.linhas.begin(), c.linhas.end(), [&nome](const LinhaDoEditor& l) {
      return l.marcada && l.definicao.find(nome) != std::string::npos;
    });
    if (!usada) continue;
    const auto valor = PerguntaVariavel(d, static_cast<int>(v + 1));
    if (!valor) {
      d.Mensagem("O estudo não foi salvo.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      return std::nullopt;
    }
    c.ValorPadraoVar[v] = *valor;
    // The answer goes to the window at once, not only into the copy, so it is still there if a
    // later check refuses the save.
    janela.DefineValorPadraoVar(static_cast<int>(v), *valor);
  }
  def.Var = c.ValorPadraoVar;
  for (size_t k = 0; k < 4; ++k) {
    // An unticked line is left out of the study even if it still holds a definition.
    if (!c.linhas[k].marcada) continue;
    if (c.linhas[k].definicao.empty()) {
      Erro(d, "A Linha " + std::to_string(k + 1) + " ainda não está configurada.");
      janela.FocaEditar(static_cast<int>(k));
      return std::nullopt;
    }
    def.Linha[k] = c.linhas[k].definicao;
  }
  // Levels belong to an auxiliary pane only.
  if (!c.graficoPrincipal) {
    std::optional<std::string>* niveis[] = {&def.SC, &def.SV, &def.LZ};
    for (size_t k = 0; k < 3; ++k)
      if (c.niveis[k].marcado) *niveis[k] = c.niveis[k].texto;
  }
  def.Escada = c.escada;
  for (size_t i = 0; i < 6; ++i) {
    const RegraDoEditor& r = c.regras[i];
    // An empty line field marks an unused row, whatever its other fields hold. From here on the
    // row must be complete.
    if (r.linha.empty()) continue;
    if (r.operador.empty() || r.operando.empty()) {
      Erro(d, "Linha incompleta em \"Regras de Operação\".");
      return std::nullopt;
    }
    // Looks through all six rows, not just row i, so a level operand in a later row already
    // refuses the save at the first used one.
    const bool nivelNoPrincipal =
        c.graficoPrincipal && std::any_of(c.regras.begin(), c.regras.end(), [](const RegraDoEditor& o) {
          return o.operando == "Linha SC" || o.operando == "Linha SV" || o.operando == "Linha Zero";
        });
    if (nivelNoPrincipal) {
      Erro(d, "Linha inválida em \"Regras de Operação\"." + std::string(kCRLF) + std::string(kCRLF) +
                  "Não é possível usar Sobre-Compra, Sobre-Venda" + std::string(kCRLF) +
                  "ou Linha Zero no Gráfico Principal.");
      return std::nullopt;
    }
    // The clause as every reader takes it back: a number the rules cannot
    // hold would make the study unreadable.
    auto clausula = LeTextoRegra(r.linha + "_" + r.operador + "_" + r.operando + "_" + r.numero);
    if (!clausula) {
      Erro(d, "Número inválido em \"Regras de Operação\".");
      return std::nullopt;
    }
    def.regras.clausulas[i] = std::move(*clausula);
  }
  std::string* conectores[] = {&def.regras.C12, &def.regras.V12, &def.regras.I12};
  // A connector is written only when both clauses of its pair are present: g = 1 looks at clauses
  // 2 and 3 and sets V12. A lone clause leaves it as the definition started.
  for (size_t g = 0; g < 3; ++g)
    if (def.regras.clausulas[2 * g].presente && def.regras.clausulas[2 * g + 1].presente)
      *conectores[g] = c.juncoes[g] == JuncaoRegras::E ? "And" : "Or";
  // "@" ends a value and ":" a line's part: such a text cannot be kept.
  if (const std::string motivo = MotivoDefinicaoInvalida(def); !motivo.empty()) {
    Erro(d, motivo);
    return std::nullopt;
  }
  // A study kept with code the host cannot compile would draw nothing.
  for (size_t k = 0; k < 4; ++k) {
    if (!def.Linha[k]) continue;
    // A value here is the error found; an empty result lets the line through. The focus then goes
    // to the line at fault so the user can edit it.
    if (const auto e = VerificaFormula(LeDefLinha(*def.Linha[k], 3))) {
      Erro(d, "A Linha " + std::to_string(k + 1) + " tem um erro." + std::string(kCRLF) + std::string(kCRLF) +
                  TextoErroFormula(*e));
      janela.FocaEditar(static_cast<int>(k));
      return std::nullopt;
    }
  }
  return def;
}

// The name to save under, asked until it is usable; nothing when the user
// gives none.
std::optional<std::string> EscolheNome(JanelaBiblioteca& janela, Dialogos& d, const std::string& proposto) {
  // Each pass asks from the start and offers `proposto` again, not the last answer. Cancelling and
  // confirming an empty box both give up the save.
  while (true) {
    const auto resposta = d.Entrada("Escolha o nome deste estudo:", "Nome do Estudo", proposto);
    if (!resposta || resposta->empty()) {
      d.Mensagem("O estudo não foi salvo.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
      return std::nullopt;
    }
    // From here on the stored form of the name is used, not the typed one: the path, the lookup,
    // the questions and the result must all speak of the same file.
    const std::string nome = NomeEstudoGravado(*resposta);
    const auto caminho = CaminhoEstudoPers(nome);
    if (!caminho) {
      Erro(d, NomeInvalido(nome));
      continue;
    }
    // A code under EstPersFlag marks a name that belongs to a study of the program itself. Yes
    // means choosing another name, so the loop starts over; No goes on with this one.
    if (!LeConfig(kAplicacao, "EstPersFlag", nome).empty()) {
      const std::string q = std::string("Este estudo já existe com este nome no Quorvex,") + std::string(kCRLF) +
                            "você pode salvá-lo agora mas irá perdê-lo ao reiniciar" + std::string(kCRLF) +
                            "o software." + std::string(kCRLF) + std::string(kCRLF) + nome + std::string(kCRLF) +
                            std::string(kCRLF) + "Deseja modificar o nome escolhido agora para garantir" +
                            std::string(kCRLF) + "a integridade do estudo no futuro?";
      if (Pergunta(d, q)) continue;
    } else {
      janela.DefineTipoEstudo("Estudo Pessoal");
    }
    if (ArquivoExiste(*caminho) && !Pergunta(d, PerguntaSubstituir(nome))) continue;
    return nome;
  }
}

// The menus come first because their rebuild also renews the stored copies the charts run from;
// repainting before it would draw the old study.
void AtualizaPrograma(ServicoMenusEstPers* menus) {
  if (!menus) return;
  menus->ReconstroiMenus();
  menus->RepintaGraficos();
}

// Takes the extension in any case, unlike the folder listing. The name must be longer than the
// extension, so "a.ESP" passes and a bare ".esp" does not, and cutting the extension off leaves at
// least one character. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which accented bytes can be.
bool TerminaEmEsp(std::string_view arquivo) {
  if (arquivo.size() <= kExtensao.size()) return false;
  std::string fim(arquivo.substr(arquivo.size() - kExtensao.size()));
  std::transform(fim.begin(), fim.end(), fim.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return fim == kExtensao;
}

}  // namespace

std::string PastaBiblioteca() { return CaminhoPrograma("Arquivos/Layout"); }

std::optional<std::vector<std::string>> NomesDaBiblioteca(const std::string& pasta) {
  std::vector<std::string> nomes;
  std::error_code ec;
  // A missing or unreadable folder sets `ec` and ends the loop without throwing; names found
  // before an error are kept.
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    // A separate error code, so that one entry that cannot be examined is skipped without ending
    // the listing.
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    const std::string arquivo = it->path().filename().string();
    // Exact case: "X.ESP" is no study file.
    if (arquivo.size() <= kExtensao.size() || !arquivo.ends_with(kExtensao)) continue;
    std::string nome = arquivo.substr(0, arquivo.size() - kExtensao.size());
    // A name no study can be opened under is not offered.
    if (CaminhoEstudoPers(nome)) nomes.push_back(std::move(nome));
  }
  if (nomes.empty()) return std::nullopt;
  // The directory order is unspecified. This sort goes by bytes, so "Zeta" comes before "alfa".
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// An empty code, the result for a name without an entry, means a personal study. Any code other
// than "10" and "11" gets the immediate label.
std::string TextoClassificacao(std::string_view codigo) {
  if (codigo.empty()) return "Estudo Pessoal";
  if (codigo == "10") return "Estudo Quorvex: Classificado como \"Dispara na Próx. Barra (Entrada + Saída)\"";
  if (codigo == "11") return "Estudo Quorvex: Classificado como \"Entra na Próx. Barra e Sai Imediato\"";
  return "Estudo Quorvex: Classificado como \"Disparo Imediato (Entrada + Saída)\"";
}

std::string ClassificacaoDoEstudo(std::string_view nome) {
  return TextoClassificacao(LeConfig(kAplicacao, "EstPersFlag", nome));
}

ConteudoEditor ConteudoLimpo(const ConteudoEditor& atual) {
  ConteudoEditor c = atual;
  c.ValorPadraoVar = {};
  c.graficoPrincipal = false;
  for (LinhaDoEditor& l : c.linhas) l = {};
  for (NivelDoEditor& n : c.niveis) n.marcado = false;
  for (RegraDoEditor& r : c.regras) r.linha.clear(), r.operador.clear(), r.operando.clear();
  c.tipo = "Tipo de Estudo";
  return c;
}

void ListaEstudos(JanelaBiblioteca& janela) {
  if (auto nomes = NomesDaBiblioteca(PastaBiblioteca())) janela.DefineNomes(*nomes);
}

void CarregaEstudo(JanelaBiblioteca& janela, Dialogos& d) {
  const std::string nome = janela.NomeEstudo();
  const auto caminho = CaminhoEstudoPers(nome);
  if (!caminho || !ArquivoExiste(*caminho)) {
    Erro(d, kErroAbrirEstudo);
    return;
  }
  // Reached only once the file is known to exist, so a wrong name leaves the editor's content as
  // it was.
  janela.LimpaEditor();
  ConteudoEditor c = ConteudoLimpo(janela.Conteudo());
  c.tipo = ClassificacaoDoEstudo(nome);
  const auto bytes = LeBytesArquivoEsp(*caminho);
  std::optional<DefinicaoEstudo> def;
  bool inteiro = false;
  if (bytes) {
    LeituraDefinicao leitura = LeConteudoArquivoEsp(*bytes);
    inteiro = leitura.definicao.has_value();
    if (inteiro)
      def = std::move(leitura.definicao);
    else if (leitura.itensLidos > 0)  // the items before a bad one are shown
      def = LeDefinicaoEstudo(DecodificaBase64(*bytes).substr(0, leitura.itensLidos)).definicao;
  }
  const bool escadaAntes = c.escada;
  const bool regrasBoas = !def || AplicaDefinicao(*def, c);
  // A read that stopped early never reached the step item.
  if (!inteiro) c.escada = escadaAntes || c.escada;
  // Applied before the error check, so a damaged study still shows the part that could be read,
  // followed by the message.
  janela.AplicaConteudo(c);
  if (!inteiro || !regrasBoas) {
    Erro(d, kErroAbrirEstudo);
    return;
  }
  Sucesso(d, "Estudo carregado com sucesso.");
}

bool GravaEstudo(JanelaBiblioteca& janela, Dialogos& d, ServicoMenusEstPers* menus) {
  ConteudoEditor c = janela.Conteudo();
  const bool algumaLinha =
      std::any_of(c.linhas.begin(), c.linhas.end(), [](const LinhaDoEditor& l) { return l.marcada; });
  if (!algumaLinha) {
    const std::string texto = "Não há nenhuma linha configurada para este estudo." + std::string(kCRLF) +
                              std::string(kCRLF) + "Deseja ler a AJUDA desta função agora?";
    if (d.Mensagem(texto, "Erro", BotoesMsg::OkCancelar, IconeMsg::Critico, 2) == RespostaMsg::Ok) janela.AbreAjuda();
    return false;
  }
  const auto def = MontaDefinicao(janela, d, c);
  if (!def) return false;
  const auto nome = EscolheNome(janela, d, c.nome);
  if (!nome) return false;
  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, the write below fails and
  // reports it.
  fs::create_directories(PastaBiblioteca(), ec);
  // Dereferencing the path is valid because EscolheNome returns only names that CaminhoEstudoPers
  // accepted.
  if (!GravaArquivoEsp(*CaminhoEstudoPers(*nome), *def)) {
    Erro(d, "O estudo não pôde ser gravado.");
    return false;
  }
  ListaEstudos(janela);
  janela.DefineNomeEstudo(*nome);
  AtualizaPrograma(menus);
  Sucesso(d, "Estudo Personalizado salvo com sucesso.");
  return true;
}

bool ExcluiEstudo(JanelaBiblioteca& janela, Dialogos& d) {
  const std::string nome = janela.NomeEstudo();
  if (nome.empty()) return false;
  const auto caminho = CaminhoEstudoPers(nome);
  if (!caminho || !ArquivoExiste(*caminho)) {
    d.Mensagem("Estudo \"" + nome + "\" não encontrado.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return false;
  }
  const std::string q = "Excluindo: \"" + nome + "\"" + std::string(kCRLF) + std::string(kCRLF) +
                        "Deseja excluir em definitivo este estudo?" + std::string(kCRLF) + std::string(kCRLF) +
                        "Esta ação não poderá ser desfeita.";
  if (!Pergunta(d, q)) return false;
  std::error_code ec;
  fs::remove(*caminho, ec);
  // Success is judged by whether the file is still there, not by the error code, so a file that
  // vanished in the meantime counts as deleted.
  if (ArquivoExiste(*caminho)) {
    Erro(d, "O estudo não pôde ser excluído, tente novamente mais tarde.");
    return false;
  }
  Sucesso(d, "Estudo \"" + nome + "\" excluído com sucesso.");
  ListaEstudos(janela);
  return true;
}

bool ExportaEstudo(JanelaBiblioteca& janela, Dialogos& d) {
  const std::string nome = janela.NomeEstudo();
  if (nome.empty()) return false;
  // The name is offered with its extension so that the copy stays a study
  // file another installation can import.
  const std::string destino =
      d.SalvaArquivo("Exportar Estudo Personalizado", kFiltro, PastaBiblioteca(), nome + std::string(kExtensao));
  if (destino.empty()) return false;
  const auto caminho = CaminhoEstudoPers(nome);
  if (!caminho || !ArquivoExiste(*caminho)) return false;
  // The bytes are copied as they are, without decoding, so the export is identical to the
  // library's file.
  const auto bytes = LeBytesArquivoEsp(*caminho);
  // A copy that did not reach the disk whole (a full disk, a folder that
  // refuses it) is said, and leaves nothing under the chosen name.
  if (!bytes || !GravaArquivoBytes(destino, *bytes)) {
    Erro(d, "O estudo não pôde ser exportado para:" + std::string(kCRLF) + std::string(kCRLF) + destino);
    return false;
  }
  Sucesso(d, "Estudo Personalizado exportado com sucesso.");
  return true;
}

bool ImportaEstudo(JanelaBiblioteca& janela, Dialogos& d, ServicoMenusEstPers* menus) {
  const std::string origem = d.AbreArquivo("Importar Estudo Personalizado", kFiltro, PastaBiblioteca());
  if (origem.empty()) return false;
  const std::string arquivo = fs::path(origem).filename().string();
  // Only a study file that reads whole comes into the library.
  if (!TerminaEmEsp(arquivo) || !LeArquivoEsp(origem).definicao) {
    Erro(d, kErroAbrirEstudo);
    return false;
  }
  const std::string nome = arquivo.substr(0, arquivo.size() - kExtensao.size());
  const auto caminho = CaminhoEstudoPers(nome);
  if (!caminho) {
    Erro(d, NomeInvalido(nome));
    return false;
  }
  std::error_code ec;
  // When the target does not exist yet this reports an error and returns false, and the copy goes
  // ahead. When the chosen file already is the library's own, the replace question and the rewrite
  // are skipped and only the list and menus are refreshed.
  const bool mesmoArquivo = fs::equivalent(origem, *caminho, ec);
  if (!mesmoArquivo) {
    if (ArquivoExiste(*caminho) && !Pergunta(d, PerguntaSubstituir(nome))) return false;
    const auto bytes = LeBytesArquivoEsp(origem);
    fs::create_directories(PastaBiblioteca(), ec);
    if (!bytes || !GravaArquivoBytes(*caminho, *bytes)) {
      Erro(d, "O estudo não pôde ser importado.");
      return false;
    }
  }
  // The name box is read before the list is refilled and put back after it, so the study being
  // edited keeps its name; the imported one is listed but not selected.
  const std::string texto = janela.NomeEstudo();
  ListaEstudos(janela);
  janela.DefineNomeEstudo(texto);
  AtualizaPrograma(menus);
  Sucesso(d, "Estudo Personalizado importado com sucesso.");
  return true;
}

}  // namespace qv
