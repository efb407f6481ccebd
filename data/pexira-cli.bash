# bash completion for pexira-cli: commands, options, format and layout names.
# The commands, the options and the formats are those that the program itself
# lists, so they always match the installed version.

_pexira_cli_run() {
    "${COMP_WORDS[0]}" "$@" 2>/dev/null
}

_pexira_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--from=rt" reaches us as "--from" "=" "rt".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local command= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -*) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done
    if [[ -z $command ]]; then
        local commands
        commands=$(_pexira_cli_run --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    case $prev in
        --from | --to)
            COMPREPLY=($(compgen -W "$(_pexira_cli_run formats | cut -f1)" -- "$cur"))
            return ;;
        --layout)
            COMPREPLY=($(compgen -W "inscript gist typewriter panchari varityper panchami english" -- "$cur"))
            return ;;
        --hyphenation)
            COMPREPLY=($(compgen -W "on off" -- "$cur"))
            return ;;
        -o | --output)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        -d | --output-dir)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --jobs)
            return ;;
        --ml-font | --en-font | --unicode-font | --ml-size | --en-size)
            return ;;
    esac

    if [[ $cur == -* ]]; then
        local options
        options=$(_pexira_cli_run "$command" --help |
            sed -nE 's/^ {2,8}(-[A-Za-z0-9-]+)(, (--[A-Za-z0-9-]+))?.*/\1 \3/p')
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == convert ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}

complete -F _pexira_cli pexira-cli
