#!/usr/bin/env python3
"""Checks of the C++ sources that no compiler makes.

  tipos    a type name of namespace qv (a class, struct, union, enum or
           alias at namespace scope, outside anonymous namespaces) is
           defined in one place only: two definitions of one name compile
           as long as no file sees both, and then mean two types.
  funcoes  no function body is longer than LIMITE_LINHAS lines (from the
           line of its opening brace to that of its closing one): a longer
           one is split into named steps.

  camadas  no file of a watched folder (CAMADAS_VIGIADAS: chart, menus)
           names a type of namespace qv defined in a higher folder (the
           order of the add_subdirectory lines of the searched folder's
           CMakeLists.txt). The build already refuses an upward include;
           this finds the names that reach past it (a forward declaration,
           an interface shaped after one higher window). The names still
           to move out are listed in PENDENTES_CAMADAS: one found outside
           the list fails, and so does an entry of the list no longer
           found (the list only shrinks).

verifica_fontes.py [--raiz <folder>] [--pendente <file:Name>]... [tipos] [funcoes] [camadas]
  --raiz      the folder searched (default: src/ of this checkout); every
              .h and .cpp under it.
  --pendente  an entry of the pending list in place of PENDENTES_CAMADAS
              (repeated for more).
  With no check named, runs them all. Prints what each check found and exits
  with 1 when any of them failed.

The reader is a small scanner, not a compiler: it drops comments, strings
and preprocessor lines, and follows braces, parentheses and declarations
far enough to tell a namespace, a class, a function body and an
initialiser apart.
"""

import os
import re
import sys

LIMITE_LINHAS = 150

# Functions left out of the length check while their files are being
# rewritten elsewhere; each entry is a path under the searched folder, or a
# prefix ending in "/" or "*". Empty it as those files settle.
ISENTOS_FUNCOES = [
    "chart/janela/frm_graphic1*",
    "chart/pintura/contexto_pintura.*",
    "menus/",
    "indicadores/",
]

# The folders that other folders build on and that must not name what is
# built on them.
CAMADAS_VIGIADAS = ["chart", "menus"]

# "file:Name" of the higher names the watched folders still hold, while
# they move into the parts and services their owners register.
PENDENTES_CAMADAS = [
]

CHAVES_CLASSE = {"class", "struct", "union"}
ACESSOS = {"public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}

_TOKEN = re.compile(
    r"""
    (?P<nl>\n)
  | (?P<esp>[ \t\r\f\v]+)
  | (?P<id>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<num>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<p>::|->|.)
    """,
    re.VERBOSE | re.DOTALL,
)


def limpa(texto):
    """The text with comments, string and character literals and
    preprocessor lines blanked out, newlines kept (so line numbers hold)."""
    saida = []
    i, n = 0, len(texto)
    inicio_linha = True
    while i < n:
        c = texto[i]
        if inicio_linha and c == "#":
            # A directive, with its continuation lines.
            while i < n and texto[i] != "\n":
                if texto[i] == "\\" and i + 1 < n and texto[i + 1] == "\n":
                    saida.append("\n")
                    i += 2
                    continue
                if texto.startswith("/*", i):
                    fim = texto.find("*/", i + 2)
                    fim = n if fim < 0 else fim + 2
                    saida.append("\n" * texto.count("\n", i, fim))
                    i = fim
                    continue
                i += 1
            continue
        if c == "\n":
            inicio_linha = True
            saida.append(c)
            i += 1
            continue
        if c in " \t\r\f\v":
            saida.append(c)
            i += 1
            continue
        inicio_linha = False
        if texto.startswith("//", i):
            fim = texto.find("\n", i)
            i = n if fim < 0 else fim
            continue
        if texto.startswith("/*", i):
            fim = texto.find("*/", i + 2)
            fim = n if fim < 0 else fim + 2
            saida.append(" " + "\n" * texto.count("\n", i, fim))
            i = fim
            continue
        bruta = c in "uULR" and re.match(r'(?:u8|[uUL])?R"([^ ()\\\t\n]{0,16})\(', texto[i:i + 24])
        if bruta and (i == 0 or not (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            fecho = ")" + bruta.group(1) + '"'
            fim = texto.find(fecho, i + bruta.end())
            fim = n if fim < 0 else fim + len(fecho)
            saida.append('""' + "\n" * texto.count("\n", i, fim))
            i = fim
            continue
        if c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and texto[i - 1].isalnum() and saida and re.search(r"[0-9]\w*$", "".join(saida[-24:])):
                saida.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and texto[j] != c and texto[j] != "\n":
                j += 2 if texto[j] == "\\" else 1
            saida.append(c + c)
            i = j + 1
            continue
        saida.append(c)
        i += 1
    return "".join(saida)


def tokens(texto):
    """(token, line) pairs of the cleaned text."""
    linha = 1
    lista = []
    for m in _TOKEN.finditer(texto):
        tipo = m.lastgroup
        if tipo == "nl":
            linha += 1
        elif tipo != "esp":
            lista.append((m.group(), linha))
    return lista


FECHO = {"(": ")", "[": "]", "{": "}"}


class Leitor:
    """Walks one file's tokens, declaration by declaration, and records the
    types defined at namespace scope and the function bodies."""

    def __init__(self, toks):
        self.t = toks
        self.i = 0
        self.tipos = []      # (qualified name, line)
        self.funcoes = []    # (name, first line, last line)

    def fim_bloco(self, i):
        """Index just past the bracket that closes the one at i."""
        pilha = []
        while i < len(self.t):
            tok = self.t[i][0]
            if tok in FECHO:
                pilha.append(FECHO[tok])
            elif pilha and tok == pilha[-1]:
                pilha.pop()
                if not pilha:
                    return i + 1
            i += 1
        return i

    def le_escopo(self, espaco, em_classe):
        """Reads declarations until the closing brace of the current scope
        (or the end of the file). espaco: the enclosing namespaces, None
        inside an anonymous namespace or a class."""
        decl = []
        while self.i < len(self.t):
            tok, linha = self.t[self.i]
            if tok == "}":
                self.i += 1
                return
            if tok == ";":
                self.declaracao(decl, espaco, None)
                decl = []
                self.i += 1
                continue
            if tok == ":" and em_classe and decl and decl[-1][0] in ACESSOS:
                decl = []
                self.i += 1
                continue
            if tok in ("(", "["):
                fim = self.fim_bloco(self.i)
                decl.extend(self.t[self.i:fim])
                self.i = fim
                continue
            if tok == "{":
                decl = self.bloco(decl, espaco)
                continue
            decl.append((tok, linha))
            self.i += 1
        self.declaracao(decl, espaco, None)

    def bloco(self, decl, espaco):
        """A brace at declaration level: a namespace, a class, an enum, a
        function body or an initialiser. Returns what is left of the
        declaration afterwards (a class or an initialiser runs on to its
        semicolon)."""
        palavras = [tok for tok, _ in decl]
        linha_chave = self.t[self.i][1]
        if "namespace" in palavras:
            k = palavras.index("namespace")
            nome = [p for p in palavras[k + 1:] if p not in ("::", "inline")]
            self.i += 1
            if not nome or espaco is None:
                self.le_escopo(None, False)
            else:
                self.le_escopo(espaco + nome, False)
            return []
        if palavras and palavras[0] == "extern" and all(p == '"' for p in palavras[1:]):
            self.i += 1
            self.le_escopo(espaco, False)
            return []
        classe = self.nome_classe(palavras)
        if classe:
            chave, nome = classe
            self.declaracao(decl, espaco, nome)
            if chave == "enum":
                self.i = self.fim_bloco(self.i)
            else:
                self.i += 1
                self.le_escopo(None, True)
            return [("}", linha_chave)]
        if self.e_funcao(palavras):
            nome = self.nome_funcao(palavras)
            if self.em_inicializacao_de_membro(palavras):
                fim = self.fim_bloco(self.i)
                decl = decl + self.t[self.i:fim]
                self.i = fim
                return decl
            fim = self.fim_bloco(self.i)
            self.funcoes.append((nome, linha_chave, self.t[fim - 1][1]))
            self.i = fim
            return []
        fim = self.fim_bloco(self.i)
        decl = decl + self.t[self.i:fim]
        self.i = fim
        return decl

    @staticmethod
    def nome_classe(palavras):
        """(key, name) when the declaration so far opens the body of a
        class or an enum: the key, its name (qualified or not) and then
        only "final", a base list or an enum's underlying type."""
        for k in range(len(palavras) - 1, -1, -1):
            p = palavras[k]
            if p in CHAVES_CLASSE or p == "enum":
                resto = palavras[k + 1:]
                if p == "enum" and resto and resto[0] in ("class", "struct"):
                    resto = resto[1:]
                nome = []
                while resto and (re.match(r"[A-Za-z_]", resto[0]) or resto[0] == "::") and resto[0] != "final":
                    nome.append(resto[0])
                    resto = resto[1:]
                while nome and nome[0] in ("alignas",):
                    nome = nome[1:]
                if resto and resto[0] == "final":
                    resto = resto[1:]
                if resto and resto[0] != ":":
                    return None
                # A macro between the key and the name (an export tag)
                # stands apart from it; a nested class defined outside its
                # class keeps the outer names (Janela::Estado).
                k = len(nome) - 1
                while k > 1 and nome[k - 1] == "::":
                    k -= 2
                return (p, "::".join(x for x in nome[k:] if x != "::"))
        return None

    @staticmethod
    def e_funcao(palavras):
        """A parameter list at top level, with no "=" before it (outside an
        operator's name): a function definition, not an initialiser."""
        anterior = ""
        for p in sem_modelo(palavras):
            if p == "(":
                return True
            if p == "=" and anterior != "operator":
                return False
            anterior = p
        return False

    @staticmethod
    def nome_funcao(palavras):
        k = palavras.index("(")
        if k >= 2 and palavras[k - 2] == "operator":
            k -= 1
        nome = []
        j = k - 1
        while j >= 0 and (re.match(r"[A-Za-z_~]", palavras[j]) or palavras[j] in ("::", "~")):
            if nome and nome[0] != "::" and palavras[j] != "::" and palavras[j] != "~":
                break
            nome.insert(0, palavras[j])
            j -= 1
        return "".join(nome) or "?"

    @staticmethod
    def em_inicializacao_de_membro(palavras):
        """A brace inside a constructor's member initialisers (x_{1}): the
        initialiser list has begun (a ":" after the parameters) and the
        brace follows a member's name, not the end of an initialiser."""
        profundidade = 0
        lista = False
        for p in palavras:
            if p in "([":
                profundidade += 1
            elif p in ")]":
                profundidade -= 1
            elif p == ":" and profundidade == 0:
                lista = True
        if not lista:
            return False
        ultimo = palavras[-1]
        return bool(re.match(r"[A-Za-z_]", ultimo)) and ultimo not in (
            "const", "noexcept", "override", "final", "mutable", "try") or ultimo == ">"

    def declaracao(self, decl, espaco, nome_classe):
        """Records a type the finished declaration defines at namespace
        scope (only inside named namespaces)."""
        if espaco is None or not decl:
            return
        palavras = [tok for tok, _ in decl]
        linha = decl[0][1]
        if nome_classe is not None:
            if nome_classe:
                self.tipos.append(("::".join(espaco + [nome_classe]), linha))
            return
        palavras = sem_modelo(palavras)
        if len(palavras) >= 3 and palavras[0] == "using" and palavras[2] == "=":
            self.tipos.append(("::".join(espaco + [palavras[1]]), linha))
        elif palavras and palavras[0] == "typedef" and "(" not in palavras:
            self.tipos.append(("::".join(espaco + [palavras[-1]]), linha))


def sem_modelo(palavras):
    """The declaration without its leading template parameter lists."""
    while palavras and palavras[0] == "template":
        fim = 1
        if len(palavras) > 1 and palavras[1] == "<":
            profundidade = 0
            for fim in range(1, len(palavras)):
                if palavras[fim] == "<":
                    profundidade += 1
                elif palavras[fim] == ">":
                    profundidade -= 1
                    if profundidade == 0:
                        break
            fim += 1
        palavras = palavras[fim:]
    return palavras


def le_arquivo(caminho):
    with open(caminho, encoding="utf-8", errors="replace") as f:
        leitor = Leitor(tokens(limpa(f.read())))
    leitor.le_escopo([], False)
    return leitor


def arquivos(raiz):
    for pasta, subpastas, nomes in os.walk(raiz):
        subpastas.sort()
        for nome in sorted(nomes):
            if nome.endswith((".h", ".cpp")):
                caminho = os.path.join(pasta, nome)
                yield os.path.relpath(caminho, raiz), caminho


def isento(relativo):
    for padrao in ISENTOS_FUNCOES:
        if padrao.endswith("/") and relativo.startswith(padrao):
            return True
        if padrao.endswith("*") and relativo.startswith(padrao[:-1]):
            return True
        if relativo == padrao:
            return True
    return False


def confere_tipos(lidos):
    lugares = {}
    for relativo, leitor in lidos:
        for nome, linha in leitor.tipos:
            if nome.startswith("qv::") or nome == "qv":
                lugares.setdefault(nome, []).append(f"{relativo}:{linha}")
    repetidos = {n: l for n, l in lugares.items() if len(l) > 1}
    print(f"verifica_fontes: tipos do namespace qv: {len(lugares)}, definidos mais de uma vez: {len(repetidos)}")
    for nome in sorted(repetidos):
        print(f"  {nome}: {', '.join(repetidos[nome])}")
    return not repetidos


def confere_funcoes(lidos):
    longas, isentas = [], []
    total = 0
    for relativo, leitor in lidos:
        for nome, inicio, fim in leitor.funcoes:
            total += 1
            linhas = fim - inicio + 1
            if linhas > LIMITE_LINHAS:
                (isentas if isento(relativo) else longas).append((linhas, f"{relativo}:{inicio}", nome))
    print(f"verifica_fontes: funções: {total}, acima de {LIMITE_LINHAS} linhas: {len(longas)}"
          f" (mais {len(isentas)} em arquivos isentos)")
    for linhas, lugar, nome in sorted(longas, reverse=True):
        print(f"  {linhas} linhas: {nome} ({lugar})")
    for linhas, lugar, nome in sorted(isentas, reverse=True):
        print(f"  isenta, {linhas} linhas: {nome} ({lugar})")
    return not longas


def ordem_das_pastas(raiz):
    """The folders of the searched tree in the order its CMakeLists.txt adds
    them (lower first); empty without that file."""
    try:
        with open(os.path.join(raiz, "CMakeLists.txt"), encoding="utf-8") as f:
            texto = f.read()
    except OSError:
        return []
    return re.findall(r"^\s*add_subdirectory\(\s*([A-Za-z0-9_]+)", texto, re.MULTILINE)


def usado_como_tipo(t, k):
    """Whether token k names a type rather than a member, a function or a
    variable of the same spelling (e.Data, Janela::PainelPreco(),
    int Caixa;)."""
    antes = t[k - 1][0] if k > 0 else ""
    depois = t[k + 1][0] if k + 1 < len(t) else ""
    if antes in (".", "->") or depois == "(":
        return False
    if antes == "::" and (k < 2 or t[k - 2][0] != "qv"):
        return False
    declarado = antes in ("*", "&", ">") or re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", antes or "-")
    if declarado and antes not in ("struct", "class", "enum", "union", "new", "const", "return") \
            and depois in (";", "=", "{", "[", ",", ")", ":"):
        return False
    # One of a list of declarators or enumerators (std::string Papel, Data;).
    if antes in (",", "{") and depois in (";", "=", ",", "}"):
        return False
    return True


def confere_camadas(lidos, raiz, lista_pendentes):
    ordem = {pasta: k for k, pasta in enumerate(ordem_das_pastas(raiz))}
    donos = {}
    for relativo, leitor in lidos:
        pasta = relativo.split(os.sep)[0]
        for nome, _ in leitor.tipos:
            partes = nome.split("::")
            if len(partes) == 2 and partes[0] == "qv" and pasta in ordem:
                donos.setdefault(partes[1], set()).add(pasta)
    achados = {}
    for relativo, leitor in lidos:
        pasta = relativo.split(os.sep)[0]
        if pasta not in CAMADAS_VIGIADAS or pasta not in ordem:
            continue
        t = leitor.t
        for k, (tok, linha) in enumerate(t):
            pastas = donos.get(tok)
            # A name some folder at or below this one defines too is that
            # folder's (the type check reports the clash itself).
            if not pastas or not all(ordem[p] > ordem[pasta] for p in pastas):
                continue
            if usado_como_tipo(t, k):
                achados.setdefault(f"{relativo.replace(os.sep, '/')}:{tok}", linha)
    # Entries of files outside the searched tree say nothing about it.
    presentes = {relativo.replace(os.sep, "/") for relativo, _ in lidos}
    pendentes = {p for p in lista_pendentes if p.rsplit(":", 1)[0] in presentes}
    novos = sorted(set(achados) - pendentes)
    velhos = sorted(pendentes - set(achados))
    print(f"verifica_fontes: nomes de pastas de cima em {', '.join(CAMADAS_VIGIADAS)}: {len(achados)}"
          f" ({len(pendentes & set(achados))} pendentes), fora da lista: {len(novos)},"
          f" da lista e não mais achados: {len(velhos)}")
    for chave in novos:
        arquivo, nome = chave.rsplit(":", 1)
        print(f"  {arquivo}:{achados[chave]}: {nome} ({', '.join(sorted(donos[nome]))})")
    for chave in velhos:
        print(f"  já não nomeia, tire de PENDENTES_CAMADAS: {chave}")
    return not novos and not velhos


def main(argumentos):
    raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    verificacoes = []
    pendentes = None
    k = 0
    while k < len(argumentos):
        if argumentos[k] == "--raiz" and k + 1 < len(argumentos):
            raiz = argumentos[k + 1]
            k += 2
            continue
        if argumentos[k] == "--pendente" and k + 1 < len(argumentos):
            pendentes = (pendentes or []) + [argumentos[k + 1]]
            k += 2
            continue
        if argumentos[k] not in ("tipos", "funcoes", "camadas"):
            print(__doc__)
            return 2
        verificacoes.append(argumentos[k])
        k += 1
    verificacoes = verificacoes or ["tipos", "funcoes", "camadas"]
    lidos = [(relativo, le_arquivo(caminho)) for relativo, caminho in arquivos(raiz)]
    certo = True
    if "tipos" in verificacoes:
        certo = confere_tipos(lidos) and certo
    if "funcoes" in verificacoes:
        certo = confere_funcoes(lidos) and certo
    if "camadas" in verificacoes:
        certo = confere_camadas(lidos, raiz, PENDENTES_CAMADAS if pendentes is None else pendentes) and certo
    return 0 if certo else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
