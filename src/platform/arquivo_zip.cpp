#include "platform/arquivo_zip.h"
#include "platform/descritor.h"

#include "platform/codec_ansi.h"
#include "platform/temporarios.h"
#include "platform/regioes_zip.h"
#include "platform/zip_dinamico.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv {
namespace {

// Case folding of one Windows-1252 byte, as the Windows file name match does
// for the letters of that code page.
unsigned char Dobra(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);  // š œ ž
  if (c == 0xFF) return 0x9F;                                                             // ÿ
  return c;
}

bool ComponentePerigoso(std::string_view nome, std::string& motivo) {
  if (nome.empty()) {
    motivo = "nome vazio";
    return true;
  }
  for (unsigned char c : nome)
    if (c < 0x20 || c == 0x7F) {
      motivo = "nome com caractere de controle";
      return true;
    }
  if (nome.front() == '/' || nome.front() == '\\') {
    motivo = "caminho absoluto";
    return true;
  }
  if (nome.size() >= 2 && nome[1] == ':' &&
      ((nome[0] >= 'A' && nome[0] <= 'Z') || (nome[0] >= 'a' && nome[0] <= 'z'))) {
    motivo = "caminho com letra de unidade";
    return true;
  }
  size_t inicio = 0;
  while (inicio <= nome.size()) {
    size_t fim = nome.find_first_of("/\\", inicio);
    if (fim == std::string_view::npos) fim = nome.size();
    if (nome.substr(inicio, fim - inicio) == "..") {
      motivo = "caminho com \"..\"";
      return true;
    }
    inicio = fim + 1;
  }
  return false;
}

// The member's file name without folders; "\" counts as a separator too,
// since archives made on Windows may use it.
std::string NomeSemPasta(const std::string& nome) {
  const size_t barra = nome.find_last_of("/\\");
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

std::string TextoErroZip(int codigo) {
  if (codigo == ZIP_ER_NOENT) return "arquivo não encontrado";
  if (codigo == ZIP_ER_NOZIP) return "não é um arquivo zip";
  if (codigo == ZIP_ER_INCONS) return "arquivo zip danificado";
  zip_error_t erro;
  Zip().error_init_with_code(&erro, codigo);
  std::string texto = Zip().error_strerror(&erro);
  Zip().error_fini(&erro);
  return texto;
}

// Writes the members to temporary files in the folder and, once all are
// written, makes them durable with one sync and renames each over its name:
// a failure leaves the old file or the new one, never half of one, and the
// cost of durability is one sync per archive, not one per member.
class Extracao {
 public:
  Extracao(zip_t* za, std::string pasta, const LimitesZip& limites)
      : za_(za), pasta_(std::move(pasta)), limites_(limites) {}
  ~Extracao() {
    for (const Pronto& p : prontos_) ::unlink(p.temporario.c_str());
  }
  Extracao(const Extracao&) = delete;
  Extracao& operator=(const Extracao&) = delete;

  uint64_t Gravados() const { return total_; }

  // Writes one member to a temporary file; an empty return is success,
  // otherwise the reason for refusing it (and nothing of it is left).
  std::string Extrai(zip_uint64_t indice, const std::string& nome, const std::string& base, const zip_stat_t& st) {
    // The declared size bounds the work: the member is stopped as soon as
    // it goes beyond it, so a small archive cannot fill the disk.
    if (!(st.valid & ZIP_STAT_SIZE)) return "tamanho não declarado";
    if (st.size > limites_.maximoPorMembro) return "tamanho acima do limite por membro";
    if (st.size > limites_.maximoTotal - std::min(total_, limites_.maximoTotal))
      return "tamanho total acima do limite";
    zip_file_t* zf = Zip().fopen_index(za_, indice, 0);
    if (!zf) return std::string("não foi possível ler: ") + Zip().strerror(za_);

    // Named in the program's temporary form, so a run killed halfway leaves
    // nothing that the next start does not sweep.
    std::string temporario = NomeTemporario(pasta_ + "/" + base);
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) TravaTemporario(fd);
    if (fd < 0) {
      Zip().fclose(zf);
      return std::string("falha ao gravar: ") + std::strerror(errno);
    }
    std::string motivo;
    uint64_t gravados = 0;
    static thread_local char bloco[1 << 16];
    for (;;) {
      // One byte more than the rest declared, to see a member that goes on.
      const uint64_t pede = std::min<uint64_t>(sizeof bloco, st.size - gravados + 1);
      const zip_int64_t lidos = Zip().fread(zf, bloco, pede);
      if (lidos == 0) break;
      if (lidos < 0) {
        motivo = std::string("conteúdo danificado: ") + Zip().file_strerror(zf);
        break;
      }
      if (static_cast<uint64_t>(lidos) > st.size - gravados) {
        motivo = "conteúdo danificado: tamanho diferente do declarado";
        break;
      }
      if (!GravaTudo(fd, bloco, static_cast<size_t>(lidos))) {
        motivo = std::string("falha ao gravar: ") + std::strerror(errno);
        break;
      }
      gravados += static_cast<uint64_t>(lidos);
      total_ += static_cast<uint64_t>(lidos);
    }
    Zip().fclose(zf);
    // The check sum covers the bytes but not the size the headers claim.
    if (motivo.empty() && gravados != st.size) motivo = "conteúdo danificado: tamanho diferente do declarado";
    if (motivo.empty()) {
      if (st.valid & ZIP_STAT_MTIME) {
        const struct timespec tempos[2] = {{0, UTIME_NOW}, {st.mtime, 0}};
        ::futimens(fd, tempos);
      }
    }
    if (::close(fd) != 0 && motivo.empty()) motivo = std::string("falha ao gravar: ") + std::strerror(errno);
    if (!motivo.empty()) {
      ::unlink(temporario.c_str());
      return motivo;
    }
    prontos_.push_back({std::move(temporario), nome, base});
    return {};
  }

  // Makes the written members durable, then puts each in place, in archive
  // order (a later member of the same name wins, as it always did).
  void Conclui(ResultadoZip& r) {
    if (prontos_.empty()) return;
    const int pasta = ::open(pasta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string erroSync;
    if (pasta < 0 || ::syncfs(pasta) != 0) erroSync = std::string("falha ao gravar: ") + std::strerror(errno);
    std::unordered_set<std::string> extraidos(r.extraidos.begin(), r.extraidos.end());
    for (Pronto& p : prontos_) {
      std::string motivo = erroSync;
      // rename replaces whatever has the name, a symbolic link included,
      // and never writes through it.
      if (motivo.empty() && ::rename(p.temporario.c_str(), (pasta_ + "/" + p.base).c_str()) != 0)
        motivo = std::string("falha ao gravar: ") + std::strerror(errno);
      if (!motivo.empty()) {
        ::unlink(p.temporario.c_str());
        r.recusados.push_back({p.nome, motivo});
      } else if (extraidos.insert(p.base).second) {
        r.extraidos.push_back(p.base);
      }
    }
    prontos_.clear();
    if (pasta >= 0) {
      // Makes the renames themselves durable.
      ::fsync(pasta);
      ::close(pasta);
    }
  }

 private:
  struct Pronto {
    std::string temporario, nome, base;
  };
  zip_t* za_;
  std::string pasta_;
  const LimitesZip& limites_;
  uint64_t total_ = 0;  // bytes written by this archive, refused members included
  std::vector<Pronto> prontos_;
};

// The folder as an absolute path without a trailing separator, so "x/",
// "x" and "." name their folder the same way.
std::filesystem::path PastaNormal(const std::string& pasta) {
  std::filesystem::path p = std::filesystem::absolute(pasta).lexically_normal();
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

}  // namespace

bool CombinaMascara(const std::string& nome, const std::string& mascara) {
  if (mascara == "*.*" || mascara == "*") return true;
  const std::string n = TextoParaAnsi(nome);
  const std::string m = TextoParaAnsi(mascara);
  // Greedy match with one back-track point: linear in practice, never
  // exponential whatever the mask.
  size_t i = 0, j = 0, estrela = std::string::npos, retorno = 0;
  while (i < n.size()) {
    if (j < m.size() && m[j] == '*') {
      estrela = j++;
      retorno = i;
    } else if (j < m.size() &&
               (m[j] == '?' || Dobra(static_cast<unsigned char>(m[j])) == Dobra(static_cast<unsigned char>(n[i])))) {
      ++i;
      ++j;
    } else if (estrela != std::string::npos) {
      j = estrela + 1;
      i = ++retorno;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == '*') ++j;
  return j == m.size();
}

ResultadoZip DescompactaZip(const std::string& arquivoZip, const std::string& mascara,
                            const std::string& pastaDestino, const LimitesZip& limites) {
  ResultadoZip r;
  try {
    if (!Zip().carregada) {
      r.erro = FalhaZip();
      return r;
    }
    int codigo = 0;
    zip_t* za = Zip().open(arquivoZip.c_str(), ZIP_RDONLY, &codigo);
    if (!za) {
      r.erro = TextoErroZip(codigo);
      return r;
    }
    struct Fecha {
      zip_t* za;
      ~Fecha() { Zip().discard(za); }
    } fecha{za};

    const zip_int64_t quantos = Zip().get_num_entries(za, 0);
    if (quantos < 0 || static_cast<uint64_t>(quantos) > limites.maximoMembros) {
      r.erro = "arquivo zip com membros demais";
      return r;
    }
    const VerificacaoRegioes regioes = VerificaRegioesZip(arquivoZip, static_cast<unsigned long long>(quantos));
    if (!regioes.ok) {
      r.erro = regioes.erro;
      return r;
    }
    std::error_code ec;
    std::filesystem::create_directories(pastaDestino, ec);
    if (!std::filesystem::is_directory(pastaDestino, ec)) {
      r.erro = "pasta de destino indisponível: " + pastaDestino;
      return r;
    }
    const std::filesystem::path pasta = PastaNormal(pastaDestino);
    Extracao extracao{za, pasta.string(), limites};

    for (zip_int64_t i = 0; i < quantos; ++i) {
      const auto indice = static_cast<zip_uint64_t>(i);
      const char* bruto = Zip().get_name(za, indice, ZIP_FL_ENC_GUESS);
      const std::string nome = bruto ? bruto : "";
      const std::string base = NomeSemPasta(nome);
      if (!nome.empty() && base.empty()) continue;  // a folder entry
      if (!CombinaMascara(base, mascara)) continue;

      zip_uint8_t sistema = 0;
      zip_uint32_t atributos = 0;
      const bool temAtributos = Zip().file_get_external_attributes(za, indice, 0, &sistema, &atributos) == 0;
      // Unix-made archives keep the file mode in the high 16 bits.
      const mode_t modo = temAtributos ? static_cast<mode_t>(atributos >> 16) : 0;
      if (modo != 0 && S_ISDIR(modo)) continue;

      std::string motivo;
      if (!ComponentePerigoso(nome, motivo)) {
        if (modo != 0 && S_ISLNK(modo))
          motivo = "link simbólico";
        else if (base == "." || base.size() > 255)
          motivo = "nome de arquivo inválido";
        else if ((pasta / base).lexically_normal().parent_path() != pasta)
          motivo = "destino fora da pasta";
      }
      zip_stat_t st;
      Zip().stat_init(&st);
      if (motivo.empty() && Zip().stat_index(za, indice, 0, &st) != 0)
        motivo = std::string("não foi possível ler: ") + Zip().strerror(za);
      if (motivo.empty()) motivo = extracao.Extrai(indice, nome, base, st);
      if (!motivo.empty()) r.recusados.push_back({nome, motivo});
    }
    extracao.Conclui(r);
    r.gravados = extracao.Gravados();
    r.sucesso = r.recusados.empty();
  } catch (const std::exception& e) {
    r.sucesso = false;
    r.erro = e.what();
  }
  return r;
}

}  // namespace qv
