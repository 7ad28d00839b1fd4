/*
 * Carries custom study files inside a layout as numbered pairs of keys, one for the name and one
 * for the text. On saving, EmbuteEstudos builds the pairs from the names in use and their files.
 * On opening, LeEstudosEmbutidos collects them and ExtraiEstudosPers writes them to disk. Both
 * sides check a name before it becomes part of a path.
 */
#include "layout/estudos_embutidos.h"

#include "common/arquivo_texto.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"

namespace qv {
namespace {

std::string ArquivoEstudo(std::string_view nome) { return CaminhoPrograma("Arquivos/Layout/" + std::string(nome) + ".esp"); }

std::string ChaveNome(size_t k) { return "Estudo_Pers_Nome_" + std::to_string(k) + "="; }
std::string ChaveTexto(size_t k) { return "Estudo_Pers_" + std::to_string(k) + "="; }

}  // namespace

bool NomeEstudoValido(std::string_view nome) {
  // The limit of 100 counts bytes, not letters.
  if (nome.empty() || nome.size() > 100 || nome.front() == '.' || nome.front() == ' ') return false;
  if (nome.find("..") != std::string_view::npos) return false;
  // The bytes are taken as unsigned: where char is signed, an accented letter's byte would be
  // negative, fall below 0x20 and be refused.
  for (unsigned char c : nome)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
        c == '<' || c == '>' || c == '|')
      return false;
  return true;
}

std::vector<EstudoEmbutido> LeEstudosEmbutidos(const LeitorLayout& l) {
  std::vector<EstudoEmbutido> estudos;
  const ClasseVersaoLayout classe = l.Layout().classe;
  if (classe != ClasseVersaoLayout::ChavesEstudos && classe != ClasseVersaoLayout::Atual) return estudos;
  for (size_t k = 1; k <= 4; ++k) {
    std::string nome = l.Texto(ChaveNome(k));
    // A gap does not end the list: with names at 1 and 3 only, both are read and stored side by
    // side.
    if (nome.empty()) continue;
    // LeConteudoLayout catches this and refuses the whole layout, naming the key.
    if (!NomeEstudoValido(nome)) throw ValorLayoutInvalido(ChaveNome(k));
    estudos.push_back({std::move(nome), l.Texto(ChaveTexto(k))});
  }
  return estudos;
}

ItensLayout EmbuteEstudos(const std::vector<std::string>& nomesEmUso) {
  ItensLayout itens;
  size_t k = 0;
  for (const std::string& nome : nomesEmUso) {
    ++k;
    itens.emplace_back(ChaveNome(k), nome);
    itens.emplace_back(ChaveTexto(k), NomeEstudoValido(nome) ? LeTexto(ArquivoEstudo(nome)) : std::string());
  }
  return itens;
}

int ExtraiEstudosPers(const std::vector<EstudoEmbutido>& estudos, Dialogos& dialogos) {
  int gravados = 0;
  for (const EstudoEmbutido& e : estudos) {
    // An empty copy is never written; a name that is not plain never
    // reaches here (the layout was refused).
    if (e.texto.empty() || !NomeEstudoValido(e.nome)) continue;
    const std::string arquivo = ArquivoEstudo(e.nome);
    const bool existe = ExisteArquivo(arquivo);
    // An identical local file needs no question, so reopening a layout where its studies are
    // already up to date stays silent.
    if (existe && LeTexto(arquivo) == e.texto) continue;
    const std::string pergunta =
        existe ? "Este layout contém uma versão do estudo \"" + e.nome +
                     "\"\r\ndiferente da atual.\r\n\r\nDeseja sobrecrevê-la?\r\n\r\nNão há como desfazer esta ação, na "
                     "dúvida clique em NÃO e\r\nsalve um backup da versão atual."
               : "Este layout contém o estudo personalizado \"" + e.nome +
                     "\",\r\nque não existe nesta instalação.\r\n\r\nDeseja gravá-lo na pasta de estudos?";
    const std::string titulo = existe ? "Sobrescrever Estudo Personalizado" : "Estudo Personalizado";
    // Any answer but yes skips this study only; the next one is still asked about.
    if (dialogos.Mensagem(pergunta, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta, 2) != RespostaMsg::Sim) continue;
    // A failed write is left out of the count and does not stop the loop.
    if (GravaArquivoTexto(e.texto, arquivo)) ++gravados;
  }
  return gravados;
}

}  // namespace qv
